// Typing in a puzzle of one's own: the status line while typing, the edit buffer, saving into a
// custom slot (and over an occupied one), playing the saved puzzle, and solving an entry for a
// solve ticket with Undo back to the entry.
#include "puzzle_fixture.h"

#include "model/game_options.h"
#include "platform/analytics.h"
#include "platform/preference_store.h"
#include "platform/scene.h"
#include "progress/achievements.h"
#include "screen/display_names.h"
#include "screen/keypad_controller.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/slot_input_controller.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using GameMode = GameManager::GameMode;
using Tool = ToolbarController::Tool;

// A Medium puzzle with a single solution; its clues are what the player types in.
Puzzle KnownPuzzle() { return Puzzle(int32_t{12347}); }

// Looks for the item with both this type and this goal. If there is none the answer is false, the
// same as for one not yet earned.
bool AchievementDone(Achievements::AchType type, int goal) {
    for (const Achievements::Item& item : Achievements::allItems) {
        if (item.type == type && item.goal == goal) return item.state == Achievements::AchState::Done;
    }
    return false;
}

// Opens the entry screen through the game's own static state, types by tapping cells and pressing
// digits, and reads the results back from the screen, the custom slots and the analytics file.
// Occupy and Saved switch that static state to a slot for a moment. Occupy belongs before Enter,
// because a save made in edit mode goes to the entry and not to a slot.
class EditTest : public PuzzleScreenTest {
public:
    // The events folder is a member and so exists before this body runs. Analytics is process-wide
    // and has to be pointed at it before a test opens a screen.
    EditTest() {
        Analytics::SetDataDir(events.path().toStdString());
        Analytics::SetCollectionEnabled(true);
        GameOptions::winAnim = false;
    }
    // Switched off before the temporary folder is destroyed along with the members, so nothing is
    // written to a folder that is gone.
    ~EditTest() override {
        Analytics::SetCollectionEnabled(false);
        Analytics::SetDataDir({});
    }

    // Opens the entry screen as the Custom or Solver menu does.
    PuzzleController* Enter(GameMode mode) {
        // EditPuzzle takes no arguments, so the mode has to be in place before the call. solveOnly
        // is set both ways, so that a second Enter does not inherit it from the first.
        GameManager::mode = mode;
        GameManager::solveOnly = mode == GameMode::Solver;
        GameManagerController::EditPuzzle();
        harness.Frame();
        screen = harness.FindAs<PuzzleController>("PuzzleScreen");
        // Gives null both when the screen was not found and when it has no puzzle, so one
        // ASSERT_NE in the test covers both cases.
        return screen && screen->CurrentPuzzle() ? screen : nullptr;
    }
    // The cell is tapped first because the digit goes to the selected one. If the tap fails, the
    // ASSERT returns before the digit can land in another cell.
    void Type(int cell, int digit) {
        ASSERT_TRUE(TapCell(cell)) << cell;
        PressDigit(digit);
    }
    // Goes through the cells in order and skips those that are not clues, so what is typed is
    // exactly what a player would copy from a printed puzzle.
    void TypeClues(const Puzzle& puzzle) {
        for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
            if (puzzle.cellStates[i] == Puzzle::CellState::Clue) Type(i, puzzle.cellValues[i]);
        }
    }
    QString Status() const { return screen->Keypad()->Status(); }

    // Stores a puzzle of `seed` in custom slot `slot`, as a saved custom puzzle.
    static void Occupy(int slot, int32_t seed = 55555) {
        // SavePuzzle finds its target through the static mode and slot, so both are switched for
        // the save. The mode is then put back, while the slot is set to 1 whatever it was before.
        const GameMode mode = GameManager::mode;
        GameManager::mode = GameMode::Custom;
        GameManager::puzzleSlot = slot;
        Puzzle puzzle(seed);
        GameManager::SavePuzzle(puzzle);
        GameManager::mode = mode;
        GameManager::puzzleSlot = 1;
    }
    // The puzzle saved in custom slot `slot`, read as the game reads it.
    static std::optional<Puzzle> Saved(int slot) {
        // LoadPuzzle is steered by three static values. All three are kept and put back, so a test
        // can look into a slot while an entry is open without disturbing it.
        const bool editMode = GameManager::editMode;
        const GameMode mode = GameManager::mode;
        const int32_t puzzleSlot = GameManager::puzzleSlot;
        // Edit mode has to be off for this read, because the entry being typed is stored apart
        // from the custom slots.
        GameManager::editMode = false;
        GameManager::mode = GameMode::Custom;
        GameManager::puzzleSlot = slot;
        std::optional<Puzzle> saved = GameManager::LoadPuzzle();
        GameManager::editMode = editMode;
        GameManager::mode = mode;
        GameManager::puzzleSlot = puzzleSlot;
        return saved;
    }

    // Reads the whole file again on each call. With no file the list is empty.
    std::vector<std::string> Events() const {
        std::ifstream in(QDir(events.path()).filePath(Analytics::FILE_NAME).toStdString());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    QTemporaryDir events;
};

// The slot colour as a QColor with full opacity, so that it can be compared directly with the
// colours the dialog hands out.
const QColor FREE = QColor::fromRgbF(SlotInputController::EMPTY_SLOT_COLOR.r, SlotInputController::EMPTY_SLOT_COLOR.g,
                                     SlotInputController::EMPTY_SLOT_COLOR.b, 1.0f);

// ---- Typing ---------------------------------------------------------------------------------------

using Typing = EditTest;

// Walks the status through its answers: too few clues, one solution, no solution after a clash,
// one solution again, and back to the start after Clear.
TEST_F(Typing, TheStatusSaysWhetherTheEntryHasOneSolution) {
    GameOptions::highlightClash = true;
    ASSERT_NE(Enter(GameMode::Custom), nullptr);
    // In the player's language (the looks tests run in every translation).
    EXPECT_EQ(Status(), QCoreApplication::translate("KeypadController", "Add More Clues"));
    EXPECT_EQ(screen->Keypad()->PuzzleId(), "Custom\nPuzzle");
    EXPECT_EQ(screen->Toolbar()->AssistText(), "Save");
    EXPECT_FALSE(AchievementDone(Achievements::AchType::Custom, 2)) << "typing in is not playing a saved puzzle";

    const Puzzle known = KnownPuzzle();
    TypeClues(known);
    EXPECT_EQ(Status(), QCoreApplication::translate("KeypadController", "%1 Puzzle").arg(DisplayNames::Level(3)));
    // -1 stands for no seed. The typed digits equal those of a seeded puzzle, but the entry is not
    // linked to that seed.
    EXPECT_EQ(Current().seed, -1);
    EXPECT_FALSE(Current().started);

    // A digit that clashes: no solution, and the selection stays for the correction.
    int cell = 0;
    while (known.cellValues[cell] != 0) ++cell;
    int clash = 0;
    // Ends with the digit of the last filled peer. That peer shares a row, column or box with the
    // empty cell, so the digit is certain to clash there.
    for (const int peer : SudokuUtils::linkCells[cell]) {
        if (known.cellValues[peer] != 0) clash = known.cellValues[peer];
    }
    // A 0 would mean that no filled peer was found, and pressing it would empty the cell where a
    // clash is wanted.
    ASSERT_NE(clash, 0);
    Type(cell, clash);
    EXPECT_EQ(Status(), "No Valid Solution!");
    EXPECT_EQ(screen->Selected(), cell);
    EXPECT_EQ(screen->CellHighlight(cell), CellController::Highlight::Selected);
    // The digit 0 empties the selected cell. No new tap is needed, as the selection stayed on the
    // clash.
    PressDigit(0);
    EXPECT_EQ(Status(), QCoreApplication::translate("KeypadController", "%1 Puzzle").arg(DisplayNames::Level(3)));
    EXPECT_EQ(screen->Selected(), cell + 1) << "with a solution again the selection moves on";

    // Undo and Clear solve the entry again.
    TapTool(Tool::Undo);
    // Undo takes back the emptying, so the clashing digit is in the grid again and the status
    // follows.
    EXPECT_EQ(Status(), "No Valid Solution!");
    TapTool(Tool::Clear);
    Answer(1);
    // In the player's language (the looks tests run in every translation).
    EXPECT_EQ(Status(), QCoreApplication::translate("KeypadController", "Add More Clues"));
    // A puzzle of level None starts with an empty grid, so this compares all cells with 0.
    EXPECT_EQ(Current().cellValues, Puzzle(SudokuInfo::Level::None).cellValues);
}

// Leaves in the middle of an entry through the Exit tool and comes back through the menu path, so
// what is seen the second time must have come from storage.
TEST_F(Typing, AnUnfinishedEntryIsResumedNextTime) {
    ASSERT_NE(Enter(GameMode::Custom), nullptr);
    Type(10, 4);
    Type(20, 7);
    Type(70, 2);
    TapTool(Tool::Exit);
    harness.Frame();
    ASSERT_EQ(harness.ActiveScene()->SceneName(), "MainMenu");

    ASSERT_NE(Enter(GameMode::Custom), nullptr);
    EXPECT_EQ(Current().cellValues[10], 4);
    EXPECT_EQ(Current().cellValues[20], 7);
    EXPECT_EQ(Current().cellValues[70], 2);
    EXPECT_EQ(Current().cellStates[10], Puzzle::CellState::Normal) << "still editable";
    // In the player's language (the looks tests run in every translation).
    EXPECT_EQ(Status(), QCoreApplication::translate("KeypadController", "Add More Clues"));
    TapTool(Tool::Undo);
    // Cell 70 was typed last, so it is the one that Undo empties, although the screen was closed
    // in between.
    EXPECT_EQ(Current().cellValues[70], 0) << "the entry's history comes along";
}

// Two entries are refused: an empty grid, which has many solutions, and a completed one, which
// leaves nothing to play. In both cases the slot dialog must not open.
TEST_F(Typing, OnlyAnEntryWithOneSolutionAndAnEmptyCellCanBeSaved) {
    ASSERT_NE(Enter(GameMode::Custom), nullptr);
    TapTool(Tool::Assist);
    EXPECT_EQ(MessageText(), "You can only do that for a puzzle with a single solution.");
    Answer(2);
    EXPECT_EQ(screen->SlotInput(), nullptr);

    // A whole grid typed without a clash is completed like a played puzzle, and cannot be saved.
    const Puzzle known = KnownPuzzle();
    Puzzle almost(SudokuInfo::Level::None);
    almost.cellValues = known.solution;
    almost.cellValues[80] = 0;
    // In edit mode SavePuzzle writes the entry that Enter opens again. This puts 80 digits in
    // place at once, so that only the last one has to be typed.
    GameManager::editMode = true;
    GameManager::SavePuzzle(almost);
    ASSERT_NE(Enter(GameMode::Custom), nullptr);
    // Makes sure that the prepared entry was really loaded. Otherwise the digit typed next would
    // land in an almost empty grid.
    ASSERT_EQ(Current().cellValues[79], known.solution[79]);
    Type(80, known.solution[80]);
    EXPECT_EQ(Status(), "Already Completed!");
    EXPECT_TRUE(Current().solved);
    harness.Advance(1.0);
    EXPECT_EQ(MessageText(), "Congratulations.\n\nPuzzle successfully solved.");
    EXPECT_FALSE(AchievementDone(Achievements::AchType::Custom, 3)) << "nor is completing the entry";
    Answer(2);
    harness.Advance(1.1);
    // Another message may follow the win. If one is open it is answered, since it would keep the
    // tap from reaching the toolbar.
    if (Message()) Answer(3);
    TapTool(Tool::Assist);
    EXPECT_EQ(MessageText(), "You can only do that for a puzzle with a single solution.");
    EXPECT_EQ(screen->SlotInput(), nullptr);
}

// ---- Saving -------------------------------------------------------------------------------------

using Saving = EditTest;

// Follows a typed puzzle the whole way: into a free slot without a question, back to the menu, and
// then played from that slot to the end.
TEST_F(Saving, AnEmptySlotIsSavedAtOnceAndThenPlaysAsACustomPuzzle) {
    // Two of the five slots are filled first, so that the dialog has both kinds of colour to show.
    Occupy(2);
    Occupy(4);
    ASSERT_NE(Enter(GameMode::Custom), nullptr);
    const Puzzle known = KnownPuzzle();
    TypeClues(known);
    TapTool(Tool::Assist);
    SlotInputController* dialog = screen->SlotInput();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Message(), "Enter the number of the custom puzzle you wish to overwrite.");
    const QVariantList colors = dialog->SlotColors();
    ASSERT_EQ(colors.size(), 5);
    for (int slot = 1; slot <= 5; ++slot) {
        // Slots count from 1 and the list from 0. Only 2 and 4 were filled, so the other three
        // must have the colour of a free slot.
        EXPECT_EQ(colors[slot - 1].value<QColor>() == FREE, slot != 2 && slot != 4) << slot;
    }
    EXPECT_FALSE(screen->NeedSave());
    EXPECT_EQ(GameManager::puzzleSlot, 1) << "looking at the dialog leaves the current one";

    // Digit keys wait while the dialog is open.
    const std::array<int, 81> typed = Current().cellValues;
    PressDigit(5);
    EXPECT_EQ(Current().cellValues, typed);

    // Slot 3 is free, so this one press saves and leaves the screen; no question comes in between.
    dialog->SlotPressed(3);
    harness.Frame();
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "MainMenu");
    EXPECT_FALSE(GameManager::editMode);
    const std::optional<Puzzle> saved = Saved(3);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->cellValues, known.cellValues);
    EXPECT_EQ(saved->cellStates, known.cellStates) << "the typed digits are its clues";
    EXPECT_EQ(saved->clueInfo.level, SudokuInfo::Level::Medium);
    // The seed stays -1 in the slot too. The overwrite test uses this to tell a typed puzzle from
    // a generated one.
    EXPECT_EQ(saved->seed, -1);
    EXPECT_TRUE(AchievementDone(Achievements::AchType::Custom, 1));
    const std::vector<std::string> logged = Events();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("\"event\":\"custom_save\",\"params\":{\"custom_number\":\"3\"}"), std::string::npos)
        << logged[0];

    // The Custom menu plays it from its slot.
    ASSERT_NE(Start(GameMode::Custom, 0, 3), nullptr);
    EXPECT_EQ(screen->Keypad()->PuzzleId(), "Custom\nPuzzle 3");
    EXPECT_EQ(screen->Toolbar()->AssistText(), "Hint");
    EXPECT_EQ(screen->Keypad()->visibles, KeypadController::VisibleKeys::All);
    int clue = 0;
    while (known.cellValues[clue] == 0) ++clue;
    ASSERT_TRUE(TapCell(clue));
    EXPECT_EQ(screen->Selected(), -1) << "its clues are fixed";
    // Fills the remaining cells with their solution digits, which wins the game as for any other
    // puzzle.
    for (const int cell : EmptyCells()) Type(cell, known.solution[cell]);
    EXPECT_TRUE(Current().solved);
    harness.Advance(1.0);
    EXPECT_EQ(MessageText(), "Congratulations.\n\nPuzzle successfully solved.");
    // The Typing test saw the same achievement stay undone when the entry itself was completed. It
    // takes a game played from a slot to earn it.
    EXPECT_TRUE(AchievementDone(Achievements::AchType::Custom, 3));
}

// The seed shows which puzzle the slot holds: 55555 for the one put there first and -1 for the
// typed one. It may change only after the Yes.
TEST_F(Saving, AnOccupiedSlotIsOverwrittenOnlyWhenConfirmed) {
    Occupy(3);
    ASSERT_NE(Enter(GameMode::Custom), nullptr);
    TypeClues(KnownPuzzle());

    // Cancelling the dialog leaves the entry on screen.
    TapTool(Tool::Assist);
    ASSERT_NE(screen->SlotInput(), nullptr);
    screen->SlotInput()->ButtonPressed();
    harness.Frame();
    EXPECT_EQ(screen->SlotInput(), nullptr);
    // Still in edit mode, so the same entry can be offered for saving again below.
    EXPECT_TRUE(GameManager::editMode);

    TapTool(Tool::Assist);
    SlotInputController* dialog = screen->SlotInput();
    ASSERT_NE(dialog, nullptr);
    dialog->SlotPressed(3);
    harness.Frame();
    EXPECT_EQ(MessageText(), "Overwrite exist custom puzzle 3 ?");
    Answer(3);  // No: back to the dialog
    // The same dialog object as before the question: No closes only the question and leaves the
    // choice of slot open.
    EXPECT_EQ(screen->SlotInput(), dialog);
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "Puzzle");
    ASSERT_TRUE(Saved(3).has_value());
    EXPECT_EQ(Saved(3)->seed, 55555);

    dialog->SlotPressed(3);
    harness.Frame();
    Answer(1);  // Yes
    harness.Frame();
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "MainMenu");
    ASSERT_TRUE(Saved(3).has_value());
    EXPECT_EQ(Saved(3)->seed, -1);
    EXPECT_EQ(Saved(3)->cellValues, KnownPuzzle().cellValues);
}

// ---- Solving an entry ---------------------------------------------------------------------------

TEST_F(Saving, SolvingAnEntryTakesATicketAndUndoReturnsToTheEntry) {
    // Exactly one ticket: enough for the first solve, so the changed entry at the end meets an
    // empty count.
    GameManager::solveTickets = 1;
    ASSERT_NE(Enter(GameMode::Solver), nullptr);
    EXPECT_EQ(screen->Toolbar()->AssistText(), "Solve");
    EXPECT_EQ(screen->Toolbar()->HintText(), "1");
    const Puzzle known = KnownPuzzle();
    TypeClues(known);

    TapTool(Tool::Assist);
    EXPECT_EQ(MessageText(), "Do you want to\nspend a solve ticket?");
    Answer(1);
    EXPECT_TRUE(Current().solved);
    EXPECT_EQ(Current().cellValues, known.solution);
    // The whole state array is compared. The typed cells are now clues, and the cells filled by
    // the solver have the state they have in a freshly made puzzle.
    EXPECT_EQ(Current().cellStates, known.cellStates) << "the typed digits became clues";
    EXPECT_EQ(GameManager::solveTickets, 0);
    EXPECT_EQ(screen->Toolbar()->HintText(), "0");
    EXPECT_EQ(Status(), QCoreApplication::translate("KeypadController", "%1 Puzzle").arg(DisplayNames::Level(3)));
    EXPECT_TRUE(AchievementDone(Achievements::AchType::Solver, 3));

    // Undo: the typed digits are editable again and nothing else is filled.
    TapTool(Tool::Undo);
    // One Undo takes back two things: the filled-in solution and the change of the typed digits
    // into clues.
    EXPECT_FALSE(Current().solved);
    EXPECT_EQ(Current().cellValues, known.cellValues);
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) EXPECT_EQ(Current().cellStates[i], Puzzle::CellState::Normal) << i;
    EXPECT_EQ(Status(), QCoreApplication::translate("KeypadController", "%1 Puzzle").arg(DisplayNames::Level(3)));

    // Solving the unchanged entry again is free; a changed one needs a new ticket.
    TapTool(Tool::Assist);
    EXPECT_EQ(Message(), nullptr);
    EXPECT_TRUE(Current().solved);
    TapTool(Tool::Undo);
    const int cell = EmptyCells()[0];
    // Even a correct digit, which leaves the solution as it was, makes the entry a different one
    // that has to be paid for.
    Type(cell, known.solution[cell]);
    TapTool(Tool::Assist);
    EXPECT_EQ(MessageText(), "You have no solve tickets.\nDaily Sudokus can give\nsolve tickets as rewards.");
    EXPECT_FALSE(Current().solved);
}

// ---- Looks --------------------------------------------------------------------------------------

// With NUMERELLA_SCREENSHOT_DIR=folder, an entry in progress and the slot dialog are saved there
// in a portrait and a landscape phone window and on a tablet.
class EditLooks : public EditTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(EditLooks, EntryAndSlotDialog) {
    harness.Resize(GetParam());
    // Slot 3 has to be among the filled ones, because pressing it at the end is meant to bring the
    // overwrite question.
    for (const int slot : {1, 3, 5}) Occupy(slot);
    ASSERT_NE(Enter(GameMode::Custom), nullptr);
    // Past the banner of an achievement earned on the way in.
    harness.Advance(2.5);
    const Puzzle known = KnownPuzzle();
    int typed = 0;
    // Stops after twelve clues. A Sudoku needs at least 17 for a single solution, so the status is
    // sure to ask for more.
    for (int i = 0; i < Puzzle::NUM_CELLS && typed < 12; ++i) {
        if (known.cellValues[i] == 0) continue;
        Type(i, known.cellValues[i]);
        ++typed;
    }
    const QString dir = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    // Does nothing when no folder is set, so the checks around it run in any case. A failed write
    // counts as a test failure.
    const auto shot = [&](const char* name) {
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(GetParam().width()).arg(GetParam().height());
        EXPECT_TRUE(harness.SaveScreenshot(file)) << file.toStdString();
    };
    // In the player's language (the looks tests run in every translation).
    EXPECT_EQ(Status(), QCoreApplication::translate("KeypadController", "Add More Clues"));
    shot("edit-entry-in-progress");

    // Starts again from the first clue, so the twelve already there are typed a second time before
    // the rest follow.
    TypeClues(known);
    EXPECT_EQ(Status(), QCoreApplication::translate("KeypadController", "%1 Puzzle").arg(DisplayNames::Level(3)));
    shot("edit-entry-unique");
    TapTool(Tool::Assist);
    ASSERT_NE(screen->SlotInput(), nullptr);
    harness.Frame();
    shot("edit-slot-dialog");
    // Slot 3 was filled at the start, so the question appears over the dialog and nothing is saved
    // yet.
    screen->SlotInput()->SlotPressed(3);
    harness.Frame();
    shot("edit-overwrite-question");
}

// Runs the test once for each window size. The size also becomes the end of the test name, such as
// 844x390, so a failure shows its window.
INSTANTIATE_TEST_SUITE_P(Windows, EditLooks, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
