/*
 * Drives the puzzle screen for the tests by setting the static GameManager mode and slot, opening
 * a puzzle through StartPuzzle, and turning cells, digits and tools into harness taps and key
 * presses. Start() stores the screen it finds, and Current() dereferences that pointer, so a test
 * must check the result of Start() or Resume() before it touches the puzzle.
 */
#include "puzzle_fixture.h"

#include "engine/sudoku_utils.h"
#include "screen/keypad_controller.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"

#include <QQuickWindow>
#include <QTest>

#include <algorithm>

PuzzleScreenTest::PuzzleScreenTest(QSize windowSize) : harness(windowSize) {
    ProcessState::ResetAll();
    // The first scene brings the game manager's live instance, as in the game.
    EXPECT_TRUE(harness.OpenScene("MainMenu"));
}

PuzzleScreenTest::~PuzzleScreenTest() { ProcessState::ResetAll(); }

PuzzleController* PuzzleScreenTest::Start(GameManager::GameMode mode, int level, int slot) {
    GameManager::mode = mode;
    GameManager::puzzleSlot = slot;
    GameManagerController::StartPuzzle(level);
    harness.Frame();
    screen = harness.FindAs<PuzzleController>("PuzzleScreen");
    return screen && screen->CurrentPuzzle() ? screen : nullptr;
}

PuzzleController* PuzzleScreenTest::Resume(Puzzle stored, GameManager::GameMode mode, int slot) {
    GameManager::mode = mode;
    GameManager::puzzleSlot = slot;
    GameManager::SavePuzzle(stored);
    // Level 0 makes Start() load the puzzle just saved. SavePuzzle() is given only the puzzle, so
    // mode and slot have to be set before it.
    return Start(mode, 0, slot);
}

bool PuzzleScreenTest::TapCell(int cell) { return harness.Tap(QStringLiteral("Cell%1").arg(cell)); }

void PuzzleScreenTest::PressDigit(int digit) { harness.PressKey(static_cast<Qt::Key>(Qt::Key_0 + digit)); }

void PuzzleScreenTest::TapTool(ToolbarController::Tool tool) {
    // The tool's enum value indexes this table, so its order must follow ToolbarController::Tool.
    static constexpr const char* names[] = {"ToolUndo", "ToolClear", "ToolAssist", "ToolSettings", "ToolExit"};
    EXPECT_TRUE(harness.Tap(names[static_cast<int>(tool)]));
}

void PuzzleScreenTest::ToggleNoteMode() { EXPECT_TRUE(harness.Tap(QStringLiteral("Key10"))); }

MessageBoxController* PuzzleScreenTest::Message() const {
    MessageBoxController* box = GameManagerController::msgBox;
    return box && !box->IsDestroyed() && box->isVisible() ? box : nullptr;
}

QString PuzzleScreenTest::MessageText() const {
    const MessageBoxController* box = Message();
    return box ? box->Message() : QString();
}

void PuzzleScreenTest::Answer(int num) {
    ASSERT_NE(Message(), nullptr);
    Message()->ButtonPressed(num);
    harness.Frame();
}

std::vector<int> PuzzleScreenTest::EmptyCells() {
    std::vector<int> cells;
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        if (Current().cellValues[i] == 0) cells.push_back(i);
    }
    return cells;
}

int PuzzleScreenTest::WrongDigit(int cell) {
    const int right = Current().solution[cell];
    const auto& peers = SudokuUtils::linkCells[cell];
    for (int d = 1; d <= 9; ++d) {
        if (d == right) continue;
        if (std::none_of(peers.begin(), peers.end(), [&](int p) { return Current().cellValues[p] == d; })) return d;
    }
    // Reached when the peers hold every wrong digit. The result clashes but still differs from the
    // solution: 4 gives 5, and 9 wraps to 1.
    return right % 9 + 1;
}
