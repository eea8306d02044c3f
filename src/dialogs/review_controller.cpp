/*
 * Wraps a SolveReview for QML: Open builds it, the paging methods move it, and pageChanged makes
 * the bound properties read it again. Before Open there is no review, so the getters fall back to
 * empty values and paging does nothing. Open also takes the keys, which Close or the destructor
 * gives back.
 */
#include "review_controller.h"

#include "model/puzzle.h"
#include "platform/input.h"

#include <QMetaObject>
#include <QVariantMap>

ReviewController::ReviewController(QQuickItem* parent) : View(parent) {}

// Covers a view destroyed without Close, whose key handler would otherwise keep a dangling pointer
// to it.
ReviewController::~ReviewController() { Input::ReleaseKeys(this); }

void ReviewController::Open(const Puzzle& puzzle, QObject* target, const QString& method) {
    Grid givens{};
    int hints = 0;
    for (int c = 0; c < Puzzle::NUM_CELLS; ++c) {
        // Only clues are copied, so cells the player filled or had revealed stay zero and the path
        // starts from the original puzzle.
        if (puzzle.cellStates[c] == Puzzle::CellState::Clue) givens[c] = puzzle.solution[c];
        if (puzzle.cellStates[c] == Puzzle::CellState::Reveal) ++hints;
    }
    Open(givens, puzzle.secs, hints, target, method);
}

void ReviewController::Open(const Grid& givens, int32_t secs, int hints, QObject* target, const QString& method) {
    review = std::make_unique<SolveReview>(givens, secs, hints);
    closeTarget = target;
    closeMethod = method;
    // Like a screen of its own: the back key closes it and no key reaches the puzzle below.
    Input::TakeKeys(this, [this](Input::KeyCode key) {
        if (key == Input::KeyCode::Escape) Close();
    });
    emit pageChanged();
}

void ReviewController::Next() {
    // At either end the review reports no move, and no signal is sent.
    if (review && review->Next()) emit pageChanged();
}

void ReviewController::Back() {
    if (review && review->Back()) emit pageChanged();
}

void ReviewController::JumpToHardest() {
    if (!review) return;
    review->GoTo(review->HardestPage());
    emit pageChanged();
}

void ReviewController::Close() {
    // A second call, such as the back key after the button, must not run the callback again.
    if (IsDestroyed()) return;
    Input::ReleaseKeys(this);
    // Target and method are copied out first, so nothing after Destroy reads a member. The
    // QPointer turns null if destroying the view also takes the target with it.
    QPointer<QObject> target = closeTarget;
    const QByteArray method = closeMethod.toUtf8();
    Destroy(this);
    if (target && !method.isEmpty()) QMetaObject::invokeMethod(target, method.constData());
}

QString ReviewController::Title() const { return review ? QString::fromStdString(review->Title()) : QString(); }

QString ReviewController::Text() const { return review ? QString::fromStdString(review->Text()) : QString(); }

QString ReviewController::Detail() const { return review ? QString::fromStdString(review->Detail()) : QString(); }

QVariantList ReviewController::Cells() const {
    QVariantList list;
    if (!review) return list;
    for (const SolveReview::CellLook& look : review->Cells()) {
        QVariantMap m;
        m.insert("digit", look.digit);
        m.insert("style", static_cast<int>(look.style));
        m.insert("group", look.inGroup);
        m.insert("mark", look.mark);
        list.append(m);
    }
    return list;
}
