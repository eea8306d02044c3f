#pragma once

#include "engine/hinter.h"
#include "model/board_check.h"
#include "model/puzzle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// One puzzle on the puzzle screen, played, typed in or shown solved, with the screen's state
// (selection, highlighted digit, hint step, pending save) and the rules of play: digits and
// notes, counting the start, the hint ladder paid with hint points, the wait for the next hint
// advert and its reward, solve tickets, recording a win, resuming and leaving, what the Clear
// tool does, each cell's mark, the keyboard's moves and saving a typed-in puzzle. It changes the
// puzzle and the player's progress and says what the screen is to show; it draws nothing.
class PuzzleSession {
public:
    static constexpr int NUM_CELLS = 81;
    static constexpr int NUM_CUSTOM_SLOTS = 5;

    // What a change leaves for the screen to show.
    struct Shown {
        bool digits = false;  // digits or notes changed (else only selection and highlights)
        bool status = false;  // the typed-in puzzle was solved again: status line and id
        bool solved = false;  // the player has just solved the puzzle
    };

    // How a cell is marked on the board.
    enum class Mark { Normal, Selected, Group, Hint, Clash, Same, Check };

    // What the Assist tool does in play.
    enum class Assist { SolveTicket, Notice, NoHintPoints, GiveHint, AskHint, BoardCheck };
    // Why no hint is given.
    enum class Notice { None, Solved, Clash, NoSolution };
    struct AssistStep {
        Assist what = Assist::Notice;
        Notice notice = Notice::None;  // with Assist::Notice
        // With Assist::BoardCheck: the cell that differs from the solution, marked in
        // `checkCell`; no point is spent.
        std::optional<BoardCheck::Finding> finding{};
    };

    // One step of the hint ladder taken.
    struct HintStep {
        bool given = false;       // false: the puzzle has no step to take, and nothing was spent
        int level = 0;            // 1 where to look, 2 what to look for, 3 the digit revealed
        std::string message;      // level 2: the explanation
        std::optional<Hinter::HintInfo> hint;  // level 2: what the explanation words
        bool selectHint = false;  // level 2: the hinted cell is selected
        Shown shown;              // levels 1 and 3
    };

    // With no hint points: the advert is offered once the wait is over, else the wait is told.
    struct AdvertWait {
        bool offer = false;
        int64_t amount = 0;    // the wait to tell, in
        bool minutes = false;  // minutes, else seconds (rounded up to tens)
    };

    // What the rewarded advert's result earns.
    enum class Reward { Nothing, Skipped, Points };

    // What the Assist tool does with a solve ticket.
    enum class Ticket { Solve, NoTickets, Ask };

    // What the Clear tool does.
    enum class Clearing { Nothing, ClearNow, AskNewPuzzle, AskClear };

    // What the Assist tool does while a puzzle is typed in.
    enum class EditStep { Nothing, NotUnique, ChooseSlot, SolveTicket };
    // What choosing a custom slot for the typed-in puzzle does.
    enum class SlotChoice { Nothing, Save, AskOverwrite };

    std::optional<Puzzle> puzzle;
    int selected = -1;
    int showDigit = -1;
    int hintLevel = 0;
    std::optional<Hinter::HintInfo> hintInfo;
    bool needSave = false;
    // The cell the board check marked, until the board changes; -1 for none.
    int checkCell = -1;
    std::optional<BoardCheck::Finding> finding;
    // Digit first: the chosen digit 1-9, placed on each tapped cell; -1 while cells come first.
    int chosenDigit = -1;
    // A daily win earned the reward wheel and it has not been spun yet.
    bool owesWheel = false;

    // A puzzle is played (not typed in, not shown solved): its time runs.
    static bool IsPlay();
    // A saved custom puzzle is played; a puzzle being typed in is none, whatever slot the menu
    // left behind: it lives in the edit buffer.
    static bool PlaysSavedCustom();

    // A custom slot holds a saved puzzle (asked outside edit mode, whose key is the edit buffer's).
    static bool CustomSlotTaken(int slot);
    // After a win: another puzzle of the Plain mode comes at once, the other modes go back to
    // their menus.
    static bool NextInPlace();

    // ---- Opening and leaving
    // Resumes the puzzle stored for the mode and slot when the menu asked for it (level 0): its
    // level becomes the one played, and a solved daily puzzle whose wheel was never spun (the
    // game ended first) still owes it. False when nothing is resumed; when nothing was stored,
    // the new puzzle is an Easy one (an empty one while typing in).
    bool Resume();
    // A new puzzle of the chosen level (none while typing in), nothing selected or chosen, and
    // stored at once.
    void NewPuzzle();
    // The screen has opened its puzzle: playing a saved custom one counts for its achievement.
    // True when the daily answer is to be shown at once.
    bool Opened();
    // Stores the puzzle when the last changes are not stored yet; false when there were none.
    bool SavePending();
    // One second of the clock passes; a paused game's time stands.
    void CountSecond(bool paused);
    // Leaving the screen stores the puzzle (not a solution only shown); true when the reward
    // wheel is still owed and comes first.
    bool Leave();
    // The owed wheel is given: it is owed no longer.
    void GiveWheel() { owesWheel = false; }

    // A given or revealed cell that holds its solution: it cannot be selected or changed.
    bool IsFixedCell(int cell) const;
    // The cell a keyboard move reaches: along the row (`step` ±1) or the column (±9) from the
    // selection, wrapping at the edges and passing over cells that cannot be selected; from no
    // selection, the first cell that can be. -1 when there is none.
    int MoveTarget(int step) const;
    // The first (`home`) or last cell of the selected row that can be selected, or -1.
    int RowEnd(bool home) const;
    // A tap on `cell`, or -1 for a tap beside the grid (the next cell while typing in); false
    // when the cell cannot be selected and nothing changed.
    bool Select(int cell);
    // A tap of the player on `cell` (-1 beside the grid). With a digit chosen it places that
    // digit on an empty cell (a note in `noteMode`) or takes it off a cell holding it; a given
    // lights up its digit across the grid and leaves the selection as it was; else as
    // Select. Nothing when nothing changed.
    std::optional<Shown> Tap(int cell, bool noteMode);
    // Key 1-9 or 0 (erase) on the selected cell, as a note when `noteMode`; with no cell
    // selected a digit is highlighted, or chosen (and chosen again, unchosen) with digit first
    // on. Nothing happens when the key changes nothing.
    std::optional<Shown> Enter(int keyNum, bool noteMode);
    // Digit first ends; false when no digit was chosen.
    bool EndDigitFirst();
    // Per digit 1-9, how many of it are still to place ([0] unused): 9 less those on the board,
    // never below 0.
    static std::array<int, 10> DigitsLeft(const Puzzle& puzzle);
    // The keys' counts of digits left, shown with their option while a puzzle is played.
    std::optional<std::array<int, 10>> ShownDigitsLeft() const;
    // The cell holds a digit of the player that differs from the solution and mistakes are
    // shown.
    bool ShowsMistake(int cell) const;
    // Every cell's mark, each claim over the ones before it: the cells of the highlighted digit
    // and the clashes (each with its option), mistakes, the hinted cell, the board check's cell;
    // then the selected cell over all, its row, column and box (with the option, not while typing
    // in) where nothing else is marked.
    std::array<Mark, NUM_CELLS> Marks() const;
    // The last change undone.
    Shown Undo();
    // Every digit and note of the player emptied (the clues too while typing in), to be stored.
    Shown Clear();
    // The Undo tool can take back a step: not on a solved puzzle, unless it is only shown solved.
    bool CanUndo();
    // The Clear tool has something to empty: a digit of the player (any digit while typing in)
    // or a note; never on the daily answer.
    bool CanClear() const;
    // The Clear tool: nothing to clear, at once for a shown solution, a new puzzle offered for a
    // solved Plain one, else asked first.
    Clearing ClearTool() const;
    // The options changed: digit first may end and clashes are marked again.
    void OptionsChanged();
    // Marks the puzzle started on the player's first entry or hint, counting the start.
    void CheckStarted();
    // Solves the typed-in puzzle again after each change, for the status line.
    void EditSolver();

    // The Assist tool in play.
    AssistStep PlayAssist();
    // The next step of the hint ladder, paid with a hint point.
    HintStep TakeHint();
    // Puts right what the board check found: undoes back to before the wrong digit when the
    // history reaches it, else removes the digit or the cell's notes.
    Shown FixFinding();
    // With no hint points at `now` (Unix seconds).
    AdvertWait HintAdvertWait(int64_t now);
    // The result of the rewarded advert (AdManager::Result) at `now`.
    Reward RewardAd(int result, int64_t now);
    Ticket CheckSolveTicket() const;
    // Shows the solution, spending a solve ticket in the Solver mode; false for a puzzle already
    // solved, which is left as it is.
    bool Solve();
    // The puzzle has just been solved: the solved puzzle, the last-solved record and the win
    // counted are stored together (one transaction); a daily win may owe the reward wheel.
    void Win();
    // Counts the win of the puzzle just solved; true when it earns the daily reward wheel.
    bool RecordWin();
    // Logs the win.
    void LogWin() const;

    // ---- Typing in a puzzle
    // The Assist tool while typing in: only an entry with one solution and an empty cell goes
    // on (stored first), to the custom slots or to the solve ticket.
    EditStep EditAssist();
    // Slot `slot` chosen for the entry: it becomes the slot, saved at once when empty, else the
    // player is asked first; nothing for a slot out of range or outside edit mode.
    SlotChoice ChooseSlot(int slot);
    // Saves the entry into the chosen custom slot: its digits become clues and typing in ends.
    // False outside edit mode.
    bool SaveCustom();
};
