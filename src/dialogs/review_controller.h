#pragma once

#include "model/solve_review.h"
#include "platform/view.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

#include <memory>

class Puzzle;

// The review of a solved puzzle over the puzzle screen: a summary, then the logical path step
// by step (buttons, swipes, the arrow keys), each step's cells and groups marked on the grid and
// its explanation below. It has the keys while it shows; the back key closes it. It reads the
// puzzle and changes nothing stored.
class ReviewController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ Page NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ PageCount NOTIFY pageChanged)
    Q_PROPERTY(int hardestPage READ HardestPage NOTIFY pageChanged)
    Q_PROPERTY(QString title READ Title NOTIFY pageChanged)
    Q_PROPERTY(QString text READ Text NOTIFY pageChanged)
    Q_PROPERTY(QString detail READ Detail NOTIFY pageChanged)
    // One entry per cell: digit, style (SolveReview::CellStyle), group (bool), mark.
    Q_PROPERTY(QVariantList cells READ Cells NOTIFY pageChanged)

public:
    explicit ReviewController(QQuickItem* parent = nullptr);
    ~ReviewController() override;

    // Explains the puzzle's givens; `closeMethod` (may be empty) is run on `target` on closing.
    void Open(const Puzzle& puzzle, QObject* target, const QString& closeMethod);
    // The same for givens with the player's time and revealed digits.
    void Open(const Grid& givens, int32_t secs, int hints, QObject* target, const QString& closeMethod);
    const SolveReview* Review() const { return review.get(); }

    Q_INVOKABLE void Next();
    Q_INVOKABLE void Back();
    Q_INVOKABLE void JumpToHardest();
    Q_INVOKABLE void Close();

    int Page() const { return review ? review->Page() : 0; }
    int PageCount() const { return review ? review->PageCount() : 1; }
    int HardestPage() const { return review ? review->HardestPage() : 0; }
    QString Title() const;
    QString Text() const;
    QString Detail() const;
    QVariantList Cells() const;

signals:
    void pageChanged();

private:
    std::unique_ptr<SolveReview> review;
    QPointer<QObject> closeTarget;
    QString closeMethod;
};
