/*
 * Derives every shareable form of a puzzle once, in SetPuzzle, and then serves them to QML, the
 * clipboard and the printer. The copy buttons go through Copy, which also sets the note shown to
 * the player. Printing works from the stored grids, not from the strings, apart from the sheet's
 * name.
 */
#include "share_panel_controller.h"

#include "model/puzzle_code.h"
#include "platform/input.h"
#include "dialogs/sheet_printer.h"

#include <QClipboard>
#include <QGuiApplication>

SharePanelController::SharePanelController(QQuickItem* parent) : DialogController(parent) {}

void SharePanelController::SetPuzzle(const Grid& grid, int32_t number, const QString& level) {
    givens = grid;
    seed = number;
    levelName = level;
    code = QString::fromStdString(PuzzleCode::Encode(givens));
    line = QString::fromStdString(SudokuUtils::Pack(givens));
    link = QString::fromStdString(std::string(PuzzleCode::LINK_PREFIX)) + code;
    heading = seed >= 0 ? tr("Puzzle #%1").arg(seed) : tr("Your puzzle");
    // Seed 12 with level "Easy" gives "Puzzle #12 · Easy"; seed -1 without a level gives just
    // "Your puzzle".
    if (!levelName.isEmpty()) heading += QStringLiteral(" \u00b7 ") + levelName;
    note.clear();
    emit puzzleChanged();
    emit noteChanged();
}

void SharePanelController::CopyCode() { Copy(code, tr("Code copied")); }

void SharePanelController::CopyLine() { Copy(line, tr("Line copied")); }

void SharePanelController::ClosePanel() { Close(); }

void SharePanelController::PrintSheet() {
    PuzzleSheet::Entry entry;
    entry.givens = givens;
    entry.solution = solution;
    entry.seed = seed;
    entry.level = levelName;
    PuzzleSheet::Options options;
    options.page = SheetPrinter::LocalPageSize();
    options.perPage = 1;
    options.solutions = hasSolution;
    // Without a seed the puzzle code goes into the name, so sheets of different unnumbered puzzles
    // remain distinguishable.
    const QString name = seed >= 0 ? QStringLiteral("numerella-puzzle-%1").arg(seed) : QStringLiteral("numerella-puzzle-") + code;
    // Everything Print needs is already in locals, so no member is read once the panel has closed.
    Close();
    SheetPrinter::Print({entry}, options, name);
}

void SharePanelController::Update() {
    if (Input::GetKeyDown(Input::KeyCode::Escape)) ClosePanel();
}

void SharePanelController::Copy(const QString& text, const QString& what) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    note = what;
    emit noteChanged();
}
