/*
 * Holds the looks of the keypad in arrays indexed by key and hands them to the QML keys as lists.
 * The screen pushes the puzzle in through the Show and Update methods; the setters compare the new
 * looks with the old, and a difference, or a Renew not yet told, raises keysChanged. Taps and the
 * hardware keyboard meet in KeySelected, which sends the key up for the screen to act on. Game
 * mode, slot and pause are read from GameManager's shared state, so the texts are right only once
 * that state is set.
 */
#include "keypad_controller.h"

#include "model/format_num.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/puzzle.h"
#include "platform/input.h"
#include "progress/saga_state.h"
#include "screen/cell_controller.h"
#include "screen/display_names.h"
#include "screen/toolbar_controller.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/ui_utils.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace {
constexpr Color NOTE_MODE_ON{0.4f, 1.0f, 0.4f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// The erase key and the note key while note mode is off: white, unless the style's digit keys
// share a dark face, which they then take too so that the keypad stays one piece.
Color ToolKeyColor(int styleRow) {
    if (CellController::IsDigitColoured(styleRow)) return WHITE;
    const Color& face = CellController::DIGIT_BACKS[styleRow][1];
    // Brightness by the usual weights for red, green and blue, which add up to 1: a grey face of
    // 0.2 gives 0.2 and is taken over, one of 0.6 gives 0.6 and leaves the key white.
    return face.r * 0.3f + face.g * 0.59f + face.b * 0.11f < 0.5f ? face : WHITE;
}

// The key colour of digit d outside note mode.
const Color& BaseColor(int styleRow, int d) {
    // A reference into the shared style table, not a copy; SetKeys keeps a pointer to the result
    // while it picks a colour.
    const std::vector<Color>& backs = CellController::DIGIT_BACKS[styleRow];
    return CellController::IsDigitColoured(styleRow) ? backs[d] : backs[1];
}

QString StatusText(const Puzzle& puzzle) {
    const QString level = DisplayNames::Level(static_cast<int>(puzzle.clueInfo.level));
    const QString levelPuzzle = QCoreApplication::translate("KeypadController", "%1 Puzzle").arg(level);
    // While editing, the number of solutions comes before the number of clues: a full grid with no
    // valid solution reports that, not that it is completed. More than 80 clues means all 81 cells
    // are filled.
    if (GameManager::editMode) {
        const SudokuInfo& info = puzzle.clueInfo;
        if (info.numSolutions > 1) return QCoreApplication::translate("KeypadController", "Add More Clues");
        if (info.numSolutions == 0) return QCoreApplication::translate("KeypadController", "No Valid Solution!");
        if (info.numClues > 80) return QCoreApplication::translate("KeypadController", "Already Completed!");
        return levelPuzzle;
    }
    // A puzzle that is only to be solved shows no time, whatever the timer option says.
    if (GameManager::solveOnly) return levelPuzzle;
    if (!GameOptions::showTimer) {
        return puzzle.solved ? QCoreApplication::translate("KeypadController", "Solved Puzzle") : levelPuzzle;
    }
    const QString time = QString::fromStdString(FormatNum::FormatSecs(puzzle.secs, 60));
    // Two spaces between the level and the time, as the status line has always shown them.
    return puzzle.solved ? QCoreApplication::translate("KeypadController", "Solved  %1").arg(time)
                         : QCoreApplication::translate("KeypadController", "%1  %2").arg(level, time);
}

QString PuzzleIdText(const Puzzle& puzzle) {
    using GameMode = GameManager::GameMode;
    const GameMode mode = GameManager::mode;
    const int32_t slot = GameManager::puzzleSlot;
    if (mode == GameMode::Sagas) {
        // The slot's last two digits count backwards inside a level of 36 puzzles: level 2 with
        // slot 205 gives 72 - 5 = puzzle 67.
        return QCoreApplication::translate("KeypadController", "%1\nPuzzle %2")
            .arg(DisplayNames::Tower(GameManager::sagaTower))
            .arg(GameManager::sagaLevel * 36 - slot % 100);
    }
    if (mode == GameMode::Daily && !GameManager::yesterday) {
        // Slots run in groups of five: slot 5 gives puzzle 5 and slot 6 starts again at 1.
        // Yesterday's puzzles skip this and are named by their seed below.
        return QCoreApplication::translate("KeypadController", "Daily\nPuzzle %1").arg((slot - 1) % 5 + 1);
    }
    if ((mode != GameMode::Custom && mode != GameMode::Solver) || slot == GameManager::SEED_PUZZLE_SLOT ||
        GameManager::editMode) {
        // A negative seed means there is no number to show, and nothing is stored as the last
        // puzzle.
        if (puzzle.seed < 0) return QCoreApplication::translate("KeypadController", "Custom\nPuzzle");
        // Showing the name also stores the seed, so calling this has an effect beyond the text.
        GameManager::SaveLastPuzzleId(puzzle.seed);
        return QCoreApplication::translate("KeypadController", "Puzzle\n#%1").arg(puzzle.seed);
    }
    return QCoreApplication::translate("KeypadController", "Custom\nPuzzle %1").arg(slot);
}
}  // namespace

// ResetKeys gives the first values to the members that have no initialiser in the class.
KeypadController::KeypadController(QQuickItem* parent) : View(parent) { ResetKeys(); }

// Emits nothing itself: Renew tells the changes afterwards, and in the constructor nothing is
// bound yet.
void KeypadController::ResetKeys() {
    const int row = CellController::StyleRow();
    noteMode = false;
    visibles = VisibleKeys::All;
    keyVisible.fill(true);
    // Paints all eleven keys as tools first; the loop then repaints 1 to 9, which leaves erase and
    // note mode with this colour.
    keyColor.fill(CellController::ToQColor(ToolKeyColor(row)));
    for (int digit = 1; digit <= 9; ++digit) keyColor[digit] = CellController::ToQColor(BaseColor(row, digit));
    keyCount = {};
    chosenKey = -1;
    keyLeft = {0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0};
    keyLabelColor = CellController::ToQColor(CellController::DIGIT_COLORS[row][0]);
    textColor = ToolbarController::ToolTextColor();
}

void KeypadController::Renew() {
    ResetKeys();
    status.clear();
    puzzleId.clear();
    SetKeyLabelSize();
    UpdatePauseButton();
    emit statusChanged();
    emit puzzleIdChanged();
    // The next SetKeys may find no difference from the reset looks, so this flag makes sure that
    // keysChanged is still raised once.
    keysUntold = true;
}

void KeypadController::TellKeysIf(bool changed) {
    if (!changed && !keysUntold) return;
    // Cleared before the signal, so a handler that calls back here does not tell the same Renew
    // twice.
    keysUntold = false;
    emit keysChanged();
}

void KeypadController::TellKeys() { TellKeysIf(false); }

void KeypadController::Start() {
    SetKeyLabelSize();
    UpdatePauseButton();
}

void KeypadController::Update() {
    // N toggles note mode, as the note key does.
    if (Input::GetKeyDown(Input::KeyCode::N) && !GameManagerController::DialogShowing()) KeySelected(NOTE_KEY);
    const int number = UIUtils::KeyboardNumber();
    if (number < 0) return;
    // Delete, Backspace and Space erase.
    KeySelected(number == UIUtils::DELETE_NUMBER ? ERASE_KEY : number);
}

// The one way in for taps and the hardware keyboard. While paused the key is dropped; in edit mode
// the note key switches nothing but is still sent up.
void KeypadController::KeySelected(int keyNum) {
    if (GameManager::manualPause) return;
    if (keyNum == NOTE_KEY && !GameManager::editMode) {
        // Switched before the message goes up, because the screen answers the note key with
        // UpdateKeys, which reads noteMode to colour the digits.
        noteMode = !noteMode;
        keyColor[NOTE_KEY] = CellController::ToQColor(noteMode ? NOTE_MODE_ON : ToolKeyColor(CellController::StyleRow()));
        SetKeyLabelSize();
        TellKeysIf(true);
    }
    SendUp("KeyPressed", keyNum);
}

void KeypadController::SetKeyLabelSize() {
    keyLabelSize = noteMode ? NOTE_LABEL_SIZE : LABEL_SIZE;
    emit noteModeChanged();
}

void KeypadController::PausePressed() {
    // Changed before the message, since the screen's PauseChanged reads this flag.
    GameManager::manualPause = !GameManager::manualPause;
    UpdatePauseButton();
    SendUp("PauseChanged");
}

void KeypadController::UpdatePauseButton() {
    pauseVisible = !GameManager::editMode && !GameManager::solveOnly;
    pausedShown = GameManager::manualPause;
    emit pauseButtonChanged();
}

void KeypadController::ShowKeys(VisibleKeys vis) {
    const auto before = keyVisible;
    const VisibleKeys visiblesBefore = visibles;
    visibles = vis;
    for (int key = 0; key < NUM_KEYS; ++key) {
        // Sets the digits without regard to finished ones; the next SetKeys hides those again if
        // the option asks for it.
        keyVisible[key] = key == NOTE_KEY ? vis == VisibleKeys::All : vis != VisibleKeys::None;
    }
    // Each key binds to every list, so a change that changes nothing is not told.
    if (keyVisible != before || visibles != visiblesBefore) TellKeysIf(true);
}

void KeypadController::UpdateKeys(const Puzzle* puzzle, int selected) {
    if (SetKeys(puzzle, selected)) TellKeysIf(true);
}

void KeypadController::ShowKeysAndAids(const Puzzle* puzzle, int selected,
                                       const std::optional<std::array<int, 10>>& counts, int chosen) {
    // Both setters run before their results are joined: written inside the ||, a change of the
    // keys would skip the aids.
    const bool keys = SetKeys(puzzle, selected);
    const bool aids = SetAids(counts, chosen);
    TellKeysIf(keys || aids);
}

bool KeypadController::SetKeys(const Puzzle* puzzle, int selected) {
    // With no puzzle or with all keys hidden, the looks stay as they are; going on would make the
    // digit keys visible again.
    if (!puzzle || visibles == VisibleKeys::None) return false;
    const auto visibleBefore = keyVisible;
    const auto colorBefore = keyColor;
    const auto leftBefore = keyLeft;
    const QColor labelBefore = keyLabelColor;
    std::array<int, 10> counts{};
    for (int value : puzzle->cellValues) {
        if (value >= 1 && value <= 9) ++counts[value];
    }

    const int row = CellController::StyleRow();
    const Color& empty = CellController::CELL_COLORS[row][0];
    const bool filledLooksEmpty = CellController::DIGIT_BACKS[row][1] == empty;
    // Without a selected cell the mask is 0, so in note mode every digit key looks empty.
    const int notes = noteMode && selected >= 0 && selected < NUM_CELLS ? puzzle->noteMasks[selected] : 0;

    // Duplicates can put a digit on the grid more than nine times; ten 7s give 0 left, not -1.
    for (int digit = 1; digit <= 9; ++digit) keyLeft[digit] = std::max(0, 9 - counts[digit]);
    for (int digit = 1; digit <= 9; ++digit) {
        // Note mode keeps finished digits in view, so that their notes can still be changed.
        const bool visible = noteMode || !(counts[digit] >= 9 && GameOptions::hideDoneDigits);
        keyVisible[digit] = visible;
        // A hidden key keeps its old colour and gets a fresh one when it shows again.
        if (!visible) continue;
        const Color* color = &BaseColor(row, digit);
        if (noteMode) {
            // Bit 0 stands for digit 1, so digit 3 tests the value 4. Digits not noted take the
            // empty cell's colour.
            if (!(notes & (1 << (digit - 1)))) {
                color = &empty;
            } else if (filledLooksEmpty) {
                color = &NOTED_KEY;
            }
        }
        keyColor[digit] = CellController::ToQColor(*color);
    }
    keyLabelColor = CellController::ToQColor(CellController::DIGIT_COLORS[row][0]);
    return keyVisible != visibleBefore || keyColor != colorBefore || keyLeft != leftBefore ||
           keyLabelColor != labelBefore;
}

void KeypadController::UpdateKeys(const std::optional<Puzzle>& puzzle, int selected) {
    UpdateKeys(puzzle ? &*puzzle : nullptr, selected);
}

void KeypadController::ShowStatus(const Puzzle* puzzle) {
    if (!puzzle) return;
    status = StatusText(*puzzle);
    // The text colour shares statusChanged, so it is refreshed here before the signal.
    textColor = ToolbarController::ToolTextColor();
    emit statusChanged();
}

void KeypadController::ShowStatus(const std::optional<Puzzle>& puzzle) { ShowStatus(puzzle ? &*puzzle : nullptr); }

void KeypadController::ShowPuzzleId(const Puzzle* puzzle) {
    if (!puzzle) return;
    puzzleId = PuzzleIdText(*puzzle);
    emit puzzleIdChanged();
}

void KeypadController::ShowPuzzleId(const std::optional<Puzzle>& puzzle) {
    ShowPuzzleId(puzzle ? &*puzzle : nullptr);
}

QVariantList KeypadController::KeyVisibles() const {
    QVariantList list;
    for (bool visible : keyVisible) list.append(visible);
    return list;
}

void KeypadController::ShowAids(const std::optional<std::array<int, 10>>& counts, int chosen) {
    if (SetAids(counts, chosen)) TellKeysIf(true);
}

// The lists are compared as the texts shown: a count of 0 and no counts at all both give an empty
// text, so going from one to the other tells nothing.
bool KeypadController::SetAids(const std::optional<std::array<int, 10>>& counts, int chosen) {
    std::array<QString, NUM_KEYS> shown;
    for (int digit = 1; digit <= 9; ++digit) {
        if (counts && (*counts)[digit] > 0) shown[digit] = QString::number((*counts)[digit]);
    }
    if (shown == keyCount && chosen == chosenKey) return false;
    keyCount = shown;
    chosenKey = chosen;
    return true;
}

QVariantList KeypadController::KeyCounts() const {
    QVariantList list;
    for (const QString& count : keyCount) list.append(count);
    return list;
}

QVariantList KeypadController::KeyLeft() const {
    QVariantList list;
    for (int left : keyLeft) list.append(left);
    return list;
}

QVariantList KeypadController::KeyColors() const {
    QVariantList list;
    for (const QColor& color : keyColor) list.append(color);
    return list;
}

void KeypadController::SharePressed() { GameManagerController::ShowShare(); }
