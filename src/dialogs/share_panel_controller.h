#pragma once

#include "engine/sudoku_utils.h"
#include "dialogs/dialog_controller.h"

#include <QString>

// The share panel: the puzzle's code, its 81-character line and a QR code of its link, with
// buttons that copy the code or the line to the system clipboard.
class SharePanelController : public DialogController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString heading READ Heading NOTIFY puzzleChanged)
    Q_PROPERTY(QString code READ Code NOTIFY puzzleChanged)
    Q_PROPERTY(QString line READ Line NOTIFY puzzleChanged)
    Q_PROPERTY(QString link READ Link NOTIFY puzzleChanged)
    // What the last Copy put on the clipboard, for the player ("Code copied").
    Q_PROPERTY(QString note READ Note NOTIFY noteChanged)

public:
    explicit SharePanelController(QQuickItem* parent = nullptr);

    // The puzzle shown: its givens, its reference number (-1: none) and its level's name.
    void SetPuzzle(const Grid& givens, int32_t seed, const QString& levelName);
    // Its solution, for the solution page of a printed sheet (none: no solution page).
    void SetSolution(const Grid& grid) { solution = grid; hasSolution = true; }

    Q_INVOKABLE void CopyCode();
    Q_INVOKABLE void CopyLine();
    Q_INVOKABLE void ClosePanel();
    // A sheet of this puzzle, one a page, with its solution; the path is shown.
    Q_INVOKABLE void PrintSheet();

    QString Heading() const { return heading; }
    QString Code() const { return code; }
    QString Line() const { return line; }
    QString Link() const { return link; }
    QString Note() const { return note; }

signals:
    void puzzleChanged();
    void noteChanged();

protected:
    void Update() override;

private:
    void Copy(const QString& text, const QString& what);

    Grid givens{};
    Grid solution{};
    bool hasSolution = false;
    int32_t seed = -1;
    QString levelName;
    QString heading;
    QString code;
    QString line;
    QString link;
    QString note;
};
