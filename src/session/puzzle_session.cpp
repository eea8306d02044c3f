/*
 * Applies the rules of a puzzle session: opening, selecting, entering digits, marking, hints,
 * solving, winning and typing in a puzzle. The methods change the optional puzzle and the
 * selection fields, and many return a small result that tells the caller what to redraw or ask
 * next. The mode, slot, hint points and tickets are shared through GameManager. Changes set
 * needSave, which SavePending later turns into one save. Help takes two calls: PlayAssist decides
 * what to offer, then TakeHint or FixFinding carries it out.
 */
#include "puzzle_session.h"

#include "engine/sudoku_info.h"
#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/last_solved.h"
#include "platform/preference_store.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "services/ad_manager.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
using GameMode = GameManager::GameMode;
using CellState = Puzzle::CellState;

// The wait for the next hint advert is told in minutes above this many seconds, else in
// seconds rounded up to tens.
constexpr int64_t SECONDS_SHOWN_LIMIT = 90;
constexpr int64_t SECS_PER_MINUTE = 60;
constexpr int64_t SECONDS_STEP = 10;

// value / divisor to the nearest whole number, a half going to the even one.
int64_t RoundHalfEven(int64_t value, int64_t divisor) {
    // Doubling the remainder compares it with half the divisor in whole numbers. 150 / 60 gives 2
    // with remainder 30, a tie, and stays at the even 2; 210 / 60 gives 3 with a tie and goes up
    // to 4. Meant for values of zero or more.
    const int64_t quotient = value / divisor;
    const int64_t twice = 2 * (value % divisor);
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) return quotient + 1;
    return quotient;
}
}  // namespace

// Digit-first entry, the digits left and the mistake marks depend on this, so none of them appears
// while typing in or in a solve-only session.
bool PuzzleSession::IsPlay() { return !GameManager::editMode && !GameManager::solveOnly; }

bool PuzzleSession::PlaysSavedCustom() {
    return GameManager::mode == GameMode::Custom && GameManager::puzzleSlot >= 1 && !GameManager::editMode;
}

bool PuzzleSession::CustomSlotTaken(int slot) { return GameManager::HavePuzzle(GameManager::mode, slot, false); }

bool PuzzleSession::NextInPlace() { return GameManager::mode == GameMode::Plain; }

// ---- Opening and leaving ------------------------------------------------------------------------

bool PuzzleSession::Resume() {
    // Level 0 asks for the saved puzzle. With another level nothing is loaded, so a session
    // without a puzzle returns false and keeps that level for NewPuzzle.
    if (GameManager::puzzleLevel == 0) puzzle = GameManager::LoadPuzzle();
    if (!puzzle) {
        // With nothing saved, play falls back to Easy. Typing in keeps level 0, which NewPuzzle
        // passes on.
        if (GameManager::puzzleLevel == 0 && !GameManager::editMode) {
            GameManager::puzzleLevel = static_cast<int>(SudokuInfo::Level::Easy);
        }
        return false;
    }
    GameManager::puzzleLevel = static_cast<int>(puzzle->clueInfo.level);
    // RecordWin stores the day number under this key. Finding it again on today's solved puzzle
    // means the wheel is still owed, even when the program was closed in between.
    if (puzzle->solved && GameManager::mode == GameMode::Daily && !GameManager::yesterday &&
        PreferenceStore::Instance().GetInt(GameManager::DAILY_WHEEL_KEY, -1) == puzzle->dayNum) {
        owesWheel = true;
    }
    return true;
}

void PuzzleSession::NewPuzzle() {
    selected = -1;
    showDigit = -1;
    // A new puzzle starts with cells first and no mark of the last one's check.
    EndDigitFirst();
    checkCell = -1;
    const int level = std::clamp(GameManager::puzzleLevel, 0, static_cast<int>(SudokuInfo::Level::Master));
    puzzle.emplace(static_cast<SudokuInfo::Level>(level));
    puzzle->Clear(false);
    GameManager::SavePuzzle(*puzzle);
}

bool PuzzleSession::Opened() {
    // The result has nothing to do with the achievement: it tells whether a daily puzzle was
    // opened for solving only.
    if (PlaysSavedCustom() && Achievements::Achieved(Achievements::AchType::Custom, 2)) GameManager::SaveState();
    return GameManager::mode == GameMode::Daily && GameManager::solveOnly;
}

bool PuzzleSession::SavePending() {
    if (!puzzle || !needSave) return false;
    GameManager::SavePuzzle(*puzzle);
    needSave = false;
    return true;
}

void PuzzleSession::CountSecond(bool paused) {
    // Adds one for each call, so it has to be called once a second. The time alone doesn't set
    // needSave; it is written with the next save.
    if (puzzle && !paused) ++puzzle->secs;
}

bool PuzzleSession::Leave() {
    // Saves without looking at needSave, since seconds may have been counted since the last save.
    if (puzzle && !GameManager::solveOnly) GameManager::SavePuzzle(*puzzle);
    return owesWheel;
}

// ---- Selection and entry ----------------------------------------------------------------------

bool PuzzleSession::IsFixedCell(int cell) const {
    // A clue or revealed cell is fixed only while its digit agrees with the solution; otherwise it
    // can still be changed. Needs a puzzle and a cell from 0 to 80, which the callers check first.
    return puzzle->cellStates[cell] != CellState::Normal && puzzle->cellValues[cell] == puzzle->solution[cell];
}

// Finds the next cell that can be changed, where step is 1 or -1 along the row and 9 or -9 along
// the column. It wraps within that line and tries the other eight cells, skipping fixed ones.
// Without a selection it gives the first free cell of the board, and -1 when there is none.
int PuzzleSession::MoveTarget(int step) const {
    if (!puzzle) return -1;
    if (selected < 0 || selected >= NUM_CELLS) {
        for (int cell = 0; cell < NUM_CELLS; ++cell) {
            if (!IsFixedCell(cell)) return cell;
        }
        return -1;
    }
    const bool alongRow = step == 1 || step == -1;
    int row = selected / 9;
    int col = selected % 9;
    for (int k = 0; k < 8; ++k) {
        if (alongRow) {
            // Adding 9 keeps the remainder from going negative: from column 0 with step -1, (0 - 1
            // + 9) % 9 gives column 8.
            col = (col + step + 9) % 9;
        } else {
            row = (row + step / 9 + 9) % 9;
        }
        if (!IsFixedCell(row * 9 + col)) return row * 9 + col;
    }
    return -1;
}

int PuzzleSession::RowEnd(bool home) const {
    if (!puzzle || selected < 0 || selected >= NUM_CELLS) return -1;
    // Whole-number division finds the start of the row: cell 40 gives 40 / 9 * 9 = 36. Home then
    // searches from 36 upwards, the other end from 44 downwards.
    const int rowStart = selected / 9 * 9;
    for (int k = 0; k < 9; ++k) {
        const int cell = rowStart + (home ? k : 8 - k);
        if (!IsFixedCell(cell)) return cell;
    }
    return -1;
}

bool PuzzleSession::Select(int cell) {
    if (!puzzle || cell < -1 || cell >= NUM_CELLS) return false;
    if (cell >= 0) {
        if (IsFixedCell(cell)) return false;
        selected = cell;
    } else if (GameManager::editMode) {
        // While typing in, -1 means move on, and cell 80 is followed by 0. When the digits so far
        // have no solution the selection stays, so that the last one can be corrected at once.
        if (puzzle->clueInfo.numSolutions > 0) selected = (selected + 1) % NUM_CELLS;
    } else {
        selected = -1;
    }
    showDigit = -1;
    return true;
}

std::optional<PuzzleSession::Shown> PuzzleSession::Tap(int cell, bool noteMode) {
    if (!puzzle || cell < -1 || cell >= NUM_CELLS) return std::nullopt;
    // With a digit chosen, a tap enters or erases instead of selecting. Cells that are fixed or
    // hold another digit ignore it.
    if (chosenDigit > 0 && !puzzle->solved) {
        if (cell < 0) return std::nullopt;
        const bool empty = puzzle->cellValues[cell] <= 0;
        const bool holdsChosen = puzzle->cellValues[cell] == chosenDigit;
        if (IsFixedCell(cell) || !(empty || holdsChosen)) return std::nullopt;
        // The chosen digit on an empty cell, or erase on a cell that holds it.
        selected = cell;
        std::optional<Shown> shown = Enter(empty ? chosenDigit : 0, noteMode && empty);
        // Enter works on the selected cell, so the cell was selected for that call only. Left
        // selected, it would take the next key as an entry rather than as the choice of a digit.
        selected = -1;
        if (puzzle->solved) chosenDigit = -1;
        showDigit = chosenDigit;
        return shown;
    }
    if (cell >= 0 && IsFixedCell(cell)) {
        // The selection, if any, stays for entry.
        if (puzzle->cellValues[cell] <= 0 || GameManager::editMode) return std::nullopt;
        showDigit = puzzle->cellValues[cell];
        return Shown{};
    }
    if (!Select(cell)) return std::nullopt;
    return Shown{};
}

bool PuzzleSession::EndDigitFirst() {
    if (chosenDigit < 0) return false;
    chosenDigit = -1;
    showDigit = -1;
    return true;
}

// Counts down from nine for each digit, right or wrong, on the board: three 5s leave 6 at index 5.
// Index 0 is unused and stays 0, and a digit placed more than nine times stays at 0 rather than
// going negative.
std::array<int, 10> PuzzleSession::DigitsLeft(const Puzzle& puzzle) {
    std::array<int, 10> left{};
    left.fill(9);
    left[0] = 0;
    for (const int value : puzzle.cellValues) {
        if (value >= 1 && value <= 9 && left[value] > 0) --left[value];
    }
    return left;
}

std::optional<std::array<int, 10>> PuzzleSession::ShownDigitsLeft() const {
    if (!puzzle || !GameOptions::digitsLeft || !IsPlay()) return std::nullopt;
    return DigitsLeft(*puzzle);
}

bool PuzzleSession::ShowsMistake(int cell) const {
    return puzzle && GameOptions::showMistakes && IsPlay() && BoardCheck::IsMistake(*puzzle, cell);
}

// Later marks replace earlier ones, so the order of the tests is the order of importance: same
// digit, clash or mistake, hint, board check. The group only colours cells that are still normal,
// and the selected cell wins over everything.
std::array<PuzzleSession::Mark, PuzzleSession::NUM_CELLS> PuzzleSession::Marks() const {
    std::array<Mark, NUM_CELLS> marks{};
    marks.fill(Mark::Normal);
    if (!puzzle) return marks;
    for (int i = 0; i < NUM_CELLS; ++i) {
        if (showDigit > 0 && puzzle->cellValues[i] == showDigit && GameOptions::highlightDigits) marks[i] = Mark::Same;
        if (puzzle->cellClashes[i] && GameOptions::highlightClash) marks[i] = Mark::Clash;
        if (ShowsMistake(i)) marks[i] = Mark::Clash;
        if (i == puzzle->hint) marks[i] = Mark::Hint;
        if (i == checkCell) marks[i] = Mark::Check;
    }
    if (selected < 0 || selected >= NUM_CELLS) return marks;
    if (GameOptions::highlightGroup && !GameManager::editMode) {
        for (const uint8_t peer : SudokuUtils::linkCells[selected]) {
            if (marks[peer] == Mark::Normal) marks[peer] = Mark::Group;
        }
    }
    marks[selected] = Mark::Selected;
    return marks;
}

// Handles a key from 0 to 9, where 0 erases. Without a selected cell a digit is only chosen or
// highlighted; with one, it toggles a note or sets the cell. Returns nothing when the key has no
// effect, so that the caller redraws nothing.
std::optional<PuzzleSession::Shown> PuzzleSession::Enter(int keyNum, bool noteMode) {
    if (!puzzle || keyNum < 0 || keyNum > 9 || puzzle->solved) return std::nullopt;
    if (selected < 0 || selected >= NUM_CELLS) {
        if (keyNum == 0 || GameManager::editMode) return std::nullopt;
        if (GameOptions::digitFirst && IsPlay()) {
            // Pressing the chosen digit again lets go of it: with 5 chosen, another 5 gives -1.
            chosenDigit = chosenDigit == keyNum ? -1 : keyNum;
            showDigit = chosenDigit;
            return Shown{};
        }
        showDigit = keyNum;
        return Shown{};
    }
    const CellState state = puzzle->cellStates[selected];
    // Tested again here because the move to the next cell in Select and the cell returned by
    // PerformUndo are not checked for being fixed.
    if ((state == CellState::Clue || state == CellState::Reveal) &&
        puzzle->cellValues[selected] == puzzle->solution[selected]) {
        return std::nullopt;
    }
    const bool empty = puzzle->cellValues[selected] <= 0;
    if (noteMode && keyNum > 0) {
        if (!empty) return std::nullopt;
        CheckStarted();
        checkCell = -1;
        // Recorded before the change, so that the undo step holds the notes as they were.
        puzzle->RecordUndo(selected, true);
        // Each digit has one bit, which the key flips: 5 toggles bit 4, a mask of 16, so a second
        // press removes the note.
        puzzle->noteMasks[selected] ^= 1 << (keyNum - 1);
        needSave = true;
        return Shown{.digits = true};
    }
    if (noteMode && empty) return std::nullopt;

    CheckStarted();
    checkCell = -1;
    // Entering the digit that is already there leaves no undo step, which would appear to do
    // nothing.
    if (keyNum != puzzle->cellValues[selected]) puzzle->RecordUndo(selected, true);
    puzzle->cellValues[selected] = keyNum;
    // A paid solve covers only the board it was paid for, so after a change CheckSolveTicket asks
    // again. Resetting the hint makes PlayAssist start over at the first hint level.
    puzzle->usedTicket = false;
    puzzle->hint = -1;
    Shown shown{.digits = true};
    if (GameManager::editMode) {
        // Solves before Select runs, because Select reads the number of solutions to decide
        // whether to move on.
        EditSolver();
        shown.status = true;
    }
    puzzle->Check(true);
    // At this point note mode can only mean that a digit was erased; the cell then stays selected,
    // ready for notes. Select also resets showDigit, so the new digit has to be set after it.
    if (!noteMode) Select(-1);
    if (!GameManager::editMode) showDigit = keyNum;
    needSave = true;
    shown.solved = puzzle->solved;
    return shown;
}

// Expects a puzzle with something to undo, which CanUndo tells. The selection goes to the cell
// PerformUndo returns, unless a digit is chosen.
PuzzleSession::Shown PuzzleSession::Undo() {
    checkCell = -1;
    selected = puzzle->PerformUndo();
    // With a digit chosen no cell is selected: the next key chooses again.
    if (chosenDigit > 0) {
        selected = -1;
        showDigit = chosenDigit;
    }
    Shown shown{.digits = true};
    if (GameManager::editMode) {
        EditSolver();
        shown.status = true;
    }
    puzzle->Check(false);
    needSave = true;
    return shown;
}

PuzzleSession::Shown PuzzleSession::Clear() {
    checkCell = -1;
    puzzle->Clear(GameManager::editMode);
    Shown shown{.digits = true};
    if (GameManager::editMode) {
        puzzle->seed = -1;
        EditSolver();
        shown.status = true;
    }
    needSave = true;
    return shown;
}

bool PuzzleSession::CanUndo() {
    // A solved puzzle is final in play. In a solve-only session undo stays open, as Solve records
    // its filling of the board as one step.
    return puzzle && puzzle->CheckCanUndo() && (!puzzle->solved || GameManager::solveOnly);
}

// True when there is something to clear: a note, or a digit that isn't a clue. While typing in,
// clues count as well. A daily puzzle opened for solving only can't be cleared.
bool PuzzleSession::CanClear() const {
    if (!puzzle || (GameManager::mode == GameMode::Daily && GameManager::solveOnly)) return false;
    for (int i = 0; i < NUM_CELLS; ++i) {
        const bool ownDigit = puzzle->cellValues[i] > 0 &&
                              (puzzle->cellStates[i] != CellState::Clue || GameManager::editMode);
        if (ownDigit || puzzle->noteMasks[i] != 0) return true;
    }
    return false;
}

PuzzleSession::Clearing PuzzleSession::ClearTool() const {
    if (!CanClear()) return Clearing::Nothing;
    if (GameManager::solveOnly && !GameManager::editMode) return Clearing::ClearNow;
    if (puzzle->solved && GameManager::mode == GameMode::Plain) return Clearing::AskNewPuzzle;
    return Clearing::AskClear;
}

void PuzzleSession::OptionsChanged() {
    // Tap looks at chosenDigit and not at the option, so a digit left chosen would still be
    // entered after the option is turned off.
    if (!GameOptions::digitFirst) EndDigitFirst();
    if (puzzle) puzzle->Check(true);
}

void PuzzleSession::CheckStarted() {
    // Entries and hints all pass through here; the started flag lets only the first one count.
    // Typing in a puzzle is not a start.
    if (!puzzle || puzzle->started || GameManager::editMode) return;
    puzzle->started = true;
    if (Statistics::HasStats()) {
        // The start is counted with the puzzle marked as started, so that it counts once.
        Statistics::RecordStart(*puzzle);
        GameManager::SavePuzzle(*puzzle);
        GameManager::SaveState();
    }
    if (GameManager::mode != GameMode::Daily) GameManager::showAdvert = true;
}

void PuzzleSession::EditSolver() {
    if (!puzzle || !GameManager::editMode) return;
    puzzle->seed = -1;
    // Brings the solution and the number of solutions into line with the digits now on the board;
    // Select and EditAssist rely on that number.
    puzzle->SolveAgain();
}

// ---- Hints, adverts and tickets -----------------------------------------------------------------

PuzzleSession::AssistStep PuzzleSession::PlayAssist() {
    // The first test that applies decides the step. Nothing is paid here: a point goes only when
    // TakeHint is called. Needs a puzzle.
    if (GameManager::solveOnly) return {Assist::SolveTicket};
    if (puzzle->solved) return {Assist::Notice, Notice::Solved};
    if (std::any_of(puzzle->cellClashes.begin(), puzzle->cellClashes.end(), [](bool clash) { return clash; })) {
        return {Assist::Notice, Notice::Clash};
    }
    if (puzzle->clueInfo.numSolutions == 0) return {Assist::Notice, Notice::NoSolution};
    // After the clashes, which show already, the board check comes first and is free: a hint
    // on a board with a wrong digit could rest on that digit.
    if (GameOptions::boardCheck) {
        finding = BoardCheck::Find(*puzzle);
        if (finding) {
            // The mark shows on no selected cell.
            checkCell = finding->cell;
            selected = -1;
            return {Assist::BoardCheck, Notice::None, finding};
        }
    }
    // No lit cell means that no hint is under way, so the levels begin again. Otherwise the next
    // hint continues from the level reached.
    if (puzzle->hint == -1) hintLevel = 0;
    if (GameManager::hintPoints <= 0) return {Assist::NoHintPoints};
    if (!GameOptions::confirmHints) return {Assist::GiveHint};
    return {Assist::AskHint};
}

PuzzleSession::HintStep PuzzleSession::TakeHint() {
    HintStep step;
    // The player's digits may leave no step to take even without a clash; that costs no point.
    if (hintLevel == 0) {
        // Only the first level looks for a step; the later ones explain and reveal that same step.
        hintInfo = puzzle->Hint();
        if (!hintInfo) return step;
    }
    step.given = true;
    // Each call goes up one level and costs a point: level 1 lights the cell, 2 explains it and 3
    // fills it in, so a cell taken all the way costs three points.
    step.level = ++hintLevel;
    CheckStarted();
    GameManager::hintPoints = std::max(0, GameManager::hintPoints - 1);
    GameManager::SaveState();
    if (Achievements::Achieved(Achievements::AchType::Solver, 1)) GameManager::SaveState();

    switch (hintLevel) {
        case 1:
            // The lit cell shows on its own: no cell stays selected. A chosen digit stays chosen.
            if (chosenDigit < 0) {
                selected = -1;
                showDigit = -1;
            }
            return step;
        case 2:
            if (!hintInfo) {
                step.level = 0;
                return step;
            }
            // A naked single follows from the digits around its cell, so the cell is selected,
            // which lets Marks colour its group.
            if (hintInfo->reason == Hinter::Reason::NakedSingle && puzzle->hint >= 0) {
                selected = puzzle->hint;
                showDigit = -1;
                step.selectHint = true;
            }
            step.message = hintInfo->Explain(&*puzzle);
            step.hint = hintInfo;
            return step;
        case 3:
            puzzle->Reveal(puzzle->hint);
            selected = -1;
            showDigit = -1;
            needSave = true;
            // The revealed digit may be the last one missing, so the caller has to learn whether
            // the puzzle is now solved.
            step.shown = {.digits = true, .solved = puzzle->solved};
            return step;
        default: return step;
    }
}

PuzzleSession::Shown PuzzleSession::FixFinding() {
    checkCell = -1;
    if (!puzzle || !finding || puzzle->solved) return {};
    // Takes the finding out of the session, so that it can be acted on only once.
    const BoardCheck::Finding found = *std::exchange(finding, std::nullopt);
    const int cell = found.cell;
    // The board may have changed since the check; if the wrong digit is gone there is nothing to
    // repair.
    if (found.kind == BoardCheck::Kind::WrongDigit && puzzle->cellValues[cell] != found.digit) return {};
    if (found.kind == BoardCheck::Kind::WrongDigit && found.undoSteps > 0) {
        // Goes back at most undoSteps steps and stops early once the digit has left the cell: with
        // 3 steps noted and the digit gone after 2, the third isn't taken.
        for (int i = 0; i < found.undoSteps && puzzle->cellValues[cell] == found.digit && puzzle->CheckCanUndo(); ++i) {
            Undo();
        }
        // Undo selects the cell it restored, which isn't wanted here.
        selected = -1;
        showDigit = chosenDigit;
        return {.digits = true};
    }
    if (puzzle->cellStates[cell] != CellState::Normal) return {};
    // Emptying the cell or its notes is itself an undo step, so the player can take the repair
    // back.
    puzzle->RecordUndo(cell, true);
    if (found.kind == BoardCheck::Kind::WrongDigit) {
        puzzle->cellValues[cell] = 0;
    } else {
        puzzle->noteMasks[cell] = 0;
    }
    puzzle->hint = -1;
    puzzle->Check(true);
    needSave = true;
    return {.digits = true};
}

PuzzleSession::AdvertWait PuzzleSession::HintAdvertWait(int64_t now) {
    // A time further ahead than one delay (a changed clock) never makes the player wait longer.
    if (GameManager::hintAdTime > now + AdManager::AD_HINT_DELAY) {
        GameManager::hintAdTime = now + AdManager::AD_HINT_DELAY;
        GameManager::SaveState();
    }
    const int64_t wait = GameManager::hintAdTime - now;
    // Less than a second left counts as ready. A wait of 91 seconds is told as 2 minutes, one of
    // 90 as 90 seconds, and 41 is rounded up: (41 + 9) / 10 * 10 = 50.
    if (wait < 1) return {true};
    if (wait > SECONDS_SHOWN_LIMIT) return {false, RoundHalfEven(wait, SECS_PER_MINUTE), true};
    return {false, (wait + SECONDS_STEP - 1) / SECONDS_STEP * SECONDS_STEP, false};
}

PuzzleSession::Reward PuzzleSession::RewardAd(int result, int64_t now) {
    using Result = AdManager::Result;
    const auto value = static_cast<Result>(result);
    if (value == Result::Skipped) return Reward::Skipped;
    // An advert that could not be shown is rewarded like a watched one.
    if (value != Result::Finished && value != Result::Failed) return Reward::Nothing;
    // The delay begins anew with each reward, also after an advert that failed.
    GameManager::hintAdTime = now + AdManager::AD_HINT_DELAY;
    GameManager::hintPoints += AdManager::AD_HINT_POINTS;
    GameManager::SaveState();
    const SudokuInfo::Level level = puzzle ? puzzle->clueInfo.level : SudokuInfo::Level::None;
    GameManager::LogEvent("reward_ad_complete", {{"reward_context", std::string("puzzle_hints")},
                                                 {"game_mode", std::string(GameManager::ModeName(GameManager::mode))},
                                                 {"puzzle_level", std::string(SudokuInfo::LevelEnumName(level))}});
    return Reward::Points;
}

PuzzleSession::Ticket PuzzleSession::CheckSolveTicket() const {
    // Only the solver mode costs tickets, and a puzzle already paid for is solved again without
    // another one.
    if (GameManager::mode != GameMode::Solver || puzzle->usedTicket) return Ticket::Solve;
    return GameManager::solveTickets <= 0 ? Ticket::NoTickets : Ticket::Ask;
}

bool PuzzleSession::Solve() {
    if (!puzzle || puzzle->solved) return false;
    const bool solver = GameManager::mode == GameMode::Solver;
    // The mark on the puzzle is saved before the ticket is taken off, so a stop between the two
    // saves never costs the player a second ticket. The number of tickets isn't tested here; ask
    // CheckSolveTicket first.
    if (solver && !puzzle->usedTicket) {
        puzzle->usedTicket = true;
        GameManager::SavePuzzle(*puzzle);
        --GameManager::solveTickets;
        GameManager::SaveState();
        const int32_t slot = GameManager::puzzleSlot;
        const char* context = slot == GameManager::SEED_PUZZLE_SLOT ? "solve_standard"
                              : slot >= 1                           ? "solve_custom"
                                                                    : "solve_entered";
        GameManager::LogEvent("item_spent", {{"item_id", std::string("solver_ticket")},
                                             {"transaction_context", std::string(context)},
                                             {"amount", int64_t{1}}});
    }
    // Typed digits have to become clues before the clearing below, which would otherwise empty
    // them as the player's own.
    if (GameManager::editMode) puzzle->SetClueStates();
    puzzle->Clear(false);
    puzzle->SolveAgain();
    // One undo step that empties the player's cells again.
    puzzle->RecordUndo(Puzzle::UNDO_SOLVE, true);
    puzzle->cellValues = puzzle->solution;
    puzzle->solved = true;
    selected = -1;
    showDigit = -1;
    if (solver) {
        const int goal = GameManager::puzzleSlot == GameManager::SEED_PUZZLE_SLOT ? 2 : 3;
        if (Achievements::Achieved(Achievements::AchType::Solver, goal)) GameManager::SaveState();
    }
    return true;
}

// ---- Win ------------------------------------------------------------------------------------------

void PuzzleSession::Win() {
    needSave = false;
    // The batch lives until the end of the method, so it also spans the saves made in RecordWin.
    GameManager::SaveBatch batch;
    GameManager::SavePuzzle(*puzzle);
    LastSolved::Record(static_cast<int32_t>(GameManager::mode), *puzzle);
    if (RecordWin()) owesWheel = true;
}

bool PuzzleSession::RecordWin() {
    switch (GameManager::mode) {
        case GameMode::Sagas: SagaState::SolvedPuzzle(*puzzle); return false;
        case GameMode::Daily:
            // Yesterday's puzzle, or a day already recorded as the latest, earns neither
            // statistics nor a wheel. The stored day is what lets Resume find an unspun wheel
            // again.
            if (!GameManager::yesterday && puzzle->dayNum != Statistics::GetStats(*puzzle).latestDayNum) {
                PreferenceStore::Instance().SetInt(GameManager::DAILY_WHEEL_KEY, puzzle->dayNum);
                Statistics::RecordFinish(*puzzle);
                GameManager::SaveState();
                return true;
            }
            return false;
        default:
            if (PlaysSavedCustom()) {
                Achievements::Achieved(Achievements::AchType::Custom, 3);
            } else if (Statistics::HasStats()) {
                Statistics::RecordFinish(*puzzle);
                GameManager::SaveState();
            }
            return false;
    }
}

void PuzzleSession::LogWin() const {
    const SudokuInfo::Level level = puzzle->clueInfo.level;
    GameManager::LogEvent("puzzle_complete", {{"level_index", static_cast<int64_t>(level)},
                                              {"level_name", std::string(SudokuInfo::LevelEnumName(level))},
                                              {"game_mode", std::string(GameManager::ModeName(GameManager::mode))}});
}

// ---- Typing in a puzzle ---------------------------------------------------------------------------

PuzzleSession::EditStep PuzzleSession::EditAssist() {
    const SudokuInfo& info = puzzle->clueInfo;
    // A typed puzzle is accepted only with exactly one solution and at least one empty cell; 81
    // clues would leave nothing to solve.
    if (info.numSolutions != 1 || info.numClues >= NUM_CELLS) return EditStep::NotUnique;
    needSave = false;
    GameManager::SavePuzzle(*puzzle);
    if (GameManager::mode == GameMode::Custom) return EditStep::ChooseSlot;
    return GameManager::solveOnly ? EditStep::SolveTicket : EditStep::Nothing;
}

PuzzleSession::SlotChoice PuzzleSession::ChooseSlot(int slot) {
    if (!puzzle || !GameManager::editMode || slot < 1 || slot > NUM_CUSTOM_SLOTS) return SlotChoice::Nothing;
    // Sets the slot before any question about overwriting, because SaveCustom writes to the
    // current slot. Nothing is saved yet.
    GameManager::puzzleSlot = slot;
    return CustomSlotTaken(slot) ? SlotChoice::AskOverwrite : SlotChoice::Save;
}

bool PuzzleSession::SaveCustom() {
    if (!puzzle || !GameManager::editMode) return false;
    // Ending edit mode makes a second call return false, so one puzzle isn't saved and logged
    // twice.
    GameManager::editMode = false;
    puzzle->SetClueStates();
    GameManager::SavePuzzle(*puzzle);
    GameManager::LogEvent("custom_save", "custom_number", std::to_string(GameManager::puzzleSlot));
    if (Achievements::Achieved(Achievements::AchType::Custom, 1)) GameManager::SaveState();
    return true;
}
