#include "puzzle_controller.h"

#include "engine/sudoku_info.h"
#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/last_solved.h"
#include "model/names.h"
#include "model/unix_time.h"
#include "platform/input.h"
#include "platform/preference_store.h"
#include "platform/screen.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "screen/keypad_controller.h"
#include "ui/review_controller.h"
#include "screen/toolbar_controller.h"
#include "services/ad_manager.h"
#include "services/views/ad_manager_controller.h"
#include "ui/game_manager_controller.h"
#include "ui/message_box_controller.h"
#include "ui/rate_me_controller.h"
#include "ui/slot_input_controller.h"
#include "ui/ui_utils.h"

#include <QQmlComponent>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>

namespace {
using GameMode = GameManager::GameMode;
using CellState = Puzzle::CellState;
using Highlight = CellController::Highlight;

constexpr int NOTE_KEY = 10;
// Tables from this number on lay a picture over their colour; effects from 2 on do so on the
// plain tables, tiled up to effect 5 and stretched from 6.
constexpr int FIRST_PICTURE_TABLE = 9;
constexpr int FIRST_EFFECT = 2;
constexpr int FIRST_STRETCHED_EFFECT = 6;

// Cell geometry in fractions of the cell parent: cells 0.1 wide, 0.005 apart, boxes a further
// 0.015 apart.
constexpr double CELL_STEP = 0.105;
constexpr double BOX_GAP = 0.015;
constexpr double CELL_HALF = 0.05;

QString Text(const char* text) { return QString::fromUtf8(text); }

// The anchors of the background picture and the puzzle area for one layout; f is the banner's
// share of the height.
struct LayoutAnchors {
    QPointF backMin, backMax, areaMin, areaMax;
};

LayoutAnchors AnchorsFor(PuzzleController::Layout layout, double f) {
    switch (layout) {
        case PuzzleController::Layout::RightLand:
            return {{0.1, -0.2}, {1.2, 1.2}, {0.12, f}, {0.73, 1.0}};
        case PuzzleController::Layout::LeftLand:
            return {{-0.2, -0.2}, {0.9, 1.2}, {0.27, f}, {0.88, 1.0}};
        default:
            return {{-0.2, -0.2}, {1.2, 0.9}, {0.0, 0.27}, {1.0, 0.85}};
    }
}

template <class T>
T* At(const QList<T*>& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

QUrl At(const QList<QUrl>& list, int index) { return index >= 0 && index < list.size() ? list[index] : QUrl(); }

void LoadMainMenu() {
    GameManagerController::LoadScene(
        QString::fromUtf8(Names::MainMenuScene.data(), static_cast<qsizetype>(Names::MainMenuScene.size())));
}

// The wait for the next hint advert is told in minutes above this many seconds, else in
// seconds rounded up to tens.
constexpr int64_t SECONDS_SHOWN_LIMIT = 90;
constexpr int64_t SECS_PER_MINUTE = 60;
constexpr int64_t SECONDS_STEP = 10;

constexpr const char* NO_SOLUTION_MSG =
    QT_TRANSLATE_NOOP("PuzzleController", "The puzzle currently has no valid solutions. There must be an mistake somewhere.");

// value / divisor to the nearest whole number, a half going to the even one.
int64_t RoundHalfEven(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    const int64_t twice = 2 * (value % divisor);
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) return quotient + 1;
    return quotient;
}

// A saved custom puzzle is played. A puzzle being typed in is none, whatever slot the menu
// left behind: it lives in the edit buffer.
bool PlaysSavedCustom() {
    return GameManager::mode == GameManager::GameMode::Custom && GameManager::puzzleSlot >= 1 &&
           !GameManager::editMode;
}

// Whether custom slot `slot` holds a saved puzzle; asked outside edit mode, whose key is the
// edit buffer's.
bool CustomSlotTaken(int slot) {
    const bool editMode = GameManager::editMode;
    const int32_t puzzleSlot = GameManager::puzzleSlot;
    GameManager::editMode = false;
    GameManager::puzzleSlot = slot;
    const bool taken = GameManager::HavePuzzle();
    GameManager::editMode = editMode;
    GameManager::puzzleSlot = puzzleSlot;
    return taken;
}

}  // namespace

PuzzleController::PuzzleController(QQuickItem* parent) : View(parent) { highlights.fill(Highlight::Normal); }

PuzzleController::~PuzzleController() {
    if (GameManager::pendingSaver && savesPending) GameManager::pendingSaver = nullptr;
}

QQmlListProperty<QQmlComponent> PuzzleController::ToolbarList() { return {this, &toolbarList}; }

QQmlListProperty<QQmlComponent> PuzzleController::KeypadList() { return {this, &keypadList}; }

bool PuzzleController::IsPlay() { return !GameManager::editMode && !GameManager::solveOnly; }

// ---- Screen start -----------------------------------------------------------------------------

void PuzzleController::Start() {
    UIUtils::AdjustThreshold();
    GameManager::manualPause = false;
    CheckLayout();
    if (GameManager::editMode) selected = 0;
    InitCells();
    UpdateDisplay(false);
    if (GameManager::puzzleLevel == 0) LoadGame();
    if (!puzzle) {
        if (GameManager::puzzleLevel == 0 && !GameManager::editMode) {
            GameManager::puzzleLevel = static_cast<int>(SudokuInfo::Level::Easy);
        }
        NewGame();
    }
    if (PlaysSavedCustom() && Achievements::Achieved(Achievements::AchType::Custom, 2)) {
        GameManager::SaveState();
    }
    if (GameManager::mode == GameMode::Daily && GameManager::solveOnly) ShowSolve();
    StartRoutine(AUTO_SAVE, AutoSave());
    // Quitting, hiding or suspending the game stores the moves the autosave has not reached.
    savesPending = true;
    GameManager::pendingSaver = [this] {
        if (puzzle && needSave) {
            GameManager::SavePuzzle(*puzzle);
            needSave = false;
        }
    };
}

void PuzzleController::InitCells() {
    if (!cellParent || cellViews[0]) return;
    for (int i = 0; i < NUM_CELLS; ++i) {
        auto* cell = InstantiateAs<CellController>(cellTemplate, cellParent);
        if (!cell) return;
        const int c = i % 9;
        const int r = i / 9;
        const int bc = c / 3;
        const int br = r / 3;
        const double x = 0.5 + (c - 4) * CELL_STEP + (bc - 1) * BOX_GAP;
        const double y = 0.5 - (r - 4) * CELL_STEP - (br - 1) * BOX_GAP;
        cell->SetLocalScale(1.0);
        cell->SetAnchors(QPointF(x - CELL_HALF, y - CELL_HALF), QPointF(x + CELL_HALF, y + CELL_HALF));
        cell->SetAnchoredPosition(QPointF(0, 0));
        cell->SetSizeDelta(QPointF(0, 0));
        cell->id = i;
        cell->evenBack = (br + bc) % 2 == 1;
        cell->setObjectName(QStringLiteral("Cell%1").arg(i));
        cellViews[i] = cell;
    }
}

void PuzzleController::LoadGame() {
    puzzle = GameManager::LoadPuzzle();
    if (!puzzle) return;
    GameManager::puzzleLevel = static_cast<int>(puzzle->clueInfo.level);
    if (puzzle->solved || !IsPlay()) ShowStatus();
    // A daily win whose wheel was never spun (the game ended first) still owes it.
    if (puzzle->solved && GameManager::mode == GameMode::Daily && !GameManager::yesterday &&
        PreferenceStore::Instance().GetInt(GameManager::DAILY_WHEEL_KEY, -1) == puzzle->dayNum) {
        giveDailyReward = true;
    }
    ShowPuzzleId();
    UpdateDisplay(true);
    if (!puzzle->solved && IsPlay()) StartTimer();
}

void PuzzleController::NewGame() {
    StopTimer();
    EndWinSequence();
    selected = -1;
    showDigit = -1;
    NewPuzzle();
    if (GameManager::editMode) ShowStatus();
    ShowPuzzleId();
    UpdateDisplay(true);
    GameManager::SavePuzzle(*puzzle);
    if (IsPlay()) StartTimer();
}

void PuzzleController::NewPuzzle() {
    const int level = std::clamp(GameManager::puzzleLevel, 0, static_cast<int>(SudokuInfo::Level::Master));
    puzzle.emplace(static_cast<SudokuInfo::Level>(level));
    puzzle->Clear(false);
}

// ---- Layout -------------------------------------------------------------------------------------

void PuzzleController::SetBackground() {
    const int table = std::clamp(GameOptions::tableNum, 0, static_cast<int>(GameOptions::TABLE_COLORS.size()) - 1);
    tableColor = CellController::ToQColor(GameOptions::TABLE_COLORS[table]);
    bool shown = true;
    if (GameOptions::tableNum >= FIRST_PICTURE_TABLE) {
        backPicture = At(tableSprites, GameOptions::tableNum - FIRST_PICTURE_TABLE);
        backTiled = true;
    } else if (GameOptions::swirlNum >= FIRST_EFFECT) {
        backPicture = At(effectSprites, GameOptions::swirlNum - FIRST_EFFECT);
        backTiled = GameOptions::swirlNum < FIRST_STRETCHED_EFFECT;
    } else {
        backPicture = QUrl();
        shown = false;
    }
    if (backImage) backImage->setVisible(shown && !backPicture.isEmpty());
    emit backgroundChanged();
}

void PuzzleController::CheckLayout() {
    SetBackground();
    const bool portrait = Screen::Height() > Screen::Width();
    const auto value = static_cast<Layout>(2 - (GameOptions::rightHanded ? 1 : 0) + (portrait ? 2 : 0));
    if (value == layout) return;
    layout = value;
    // In landscape the banner's share of the height stays clear under the grid; in portrait the
    // safe area already leaves it out.
    const bool landscape = Screen::Width() > Screen::Height();
    const double f = landscape && AdManager::CanShowBanners() ? AdManager::BannerAdvertFraction() : 0.0;
    const LayoutAnchors anchors = AnchorsFor(layout, f);
    if (backImage) backImage->SetAnchors(anchors.backMin, anchors.backMax);
    if (puzzleArea) puzzleArea->SetAnchors(anchors.areaMin, anchors.areaMax);

    if (toolbar) Destroy(toolbar);
    if (keypad) Destroy(keypad);
    const int index = static_cast<int>(layout) - 1;
    toolbar = InstantiateAs<ToolbarController>(At(toolbarList, index), gameArea);
    keypad = InstantiateAs<KeypadController>(At(keypadList, index), gameArea);
    if (toolbar) toolbar->ShowHintPoints();
    ShowStatus();
    ShowPuzzleId();
    SetEditIcons();
    emit layoutChanged();
}

void PuzzleController::SetEditIcons() {
    using Keys = KeypadController::VisibleKeys;
    QUrl sprite;
    const char* label = QT_TRANSLATE_NOOP("ToolbarController", "Hint");
    Keys keys = Keys::All;
    if (GameManager::editMode) {
        const int which = GameManager::solveOnly ? 1 : 0;
        sprite = At(editSprites, which);
        label = GameManager::solveOnly ? QT_TRANSLATE_NOOP("ToolbarController", "Solve")
                                       : QT_TRANSLATE_NOOP("ToolbarController", "Save");
        keys = Keys::WithoutNote;
    } else if (GameManager::solveOnly) {
        const bool daily = GameManager::mode == GameMode::Daily;
        sprite = At(editSprites, daily ? 2 : 1);
        label = daily ? QT_TRANSLATE_NOOP("ToolbarController", "Answer")
                      : QT_TRANSLATE_NOOP("ToolbarController", "Solve");
        keys = Keys::None;
    }
    if (toolbar) toolbar->SetAssistSprite(sprite, Text(label));
    if (keypad) keypad->ShowKeys(keys);
}

void PuzzleController::OnRectSizeChanged() {
    if (!puzzle || IsDestroyed()) return;
    CheckLayout();
    UpdateDisplay(false);
}

// ---- Display ------------------------------------------------------------------------------------

void PuzzleController::UpdateDisplay(bool updateDigits) {
    canClear = false;
    canUndo = false;
    CalcHighlights();
    for (int i = 0; i < NUM_CELLS; ++i) {
        CellController* cell = cellViews[i];
        if (!puzzle) {
            if (cell) {
                cell->SetState(CellState::Normal, updateDigits);
                cell->SetHighlight(Highlight::Normal, updateDigits);
            }
            continue;
        }
        if (cell) {
            cell->SetState(puzzle->cellStates[i], updateDigits);
            if (updateDigits) cell->SetDigit(puzzle->cellValues[i], puzzle->noteMasks[i]);
            cell->SetHighlight(highlights[i], updateDigits);
        }
        const bool ownDigit = puzzle->cellValues[i] > 0 &&
                              (puzzle->cellStates[i] != CellState::Clue || GameManager::editMode);
        if (ownDigit || puzzle->noteMasks[i] != 0) canClear = true;
    }
    if (puzzle) {
        canUndo = puzzle->CheckCanUndo() && (!puzzle->solved || GameManager::solveOnly);
        if (GameManager::mode == GameMode::Daily && GameManager::solveOnly) canClear = false;
    }
    if (keypad) keypad->UpdateKeys(CurrentPuzzle(), selected);
    if (toolbar) toolbar->UpdateButtons(canUndo, canClear);
}

void PuzzleController::CalcHighlights() {
    highlights.fill(Highlight::Normal);
    if (!puzzle) return;
    for (int i = 0; i < NUM_CELLS; ++i) {
        if (showDigit > 0 && puzzle->cellValues[i] == showDigit && GameOptions::highlightDigits) {
            highlights[i] = Highlight::Selected;
        }
        if (puzzle->cellClashes[i] && GameOptions::highlightClash) highlights[i] = Highlight::Clash;
        if (i == puzzle->hint) highlights[i] = Highlight::Hint;
    }
    if (selected < 0 || selected >= NUM_CELLS) return;
    if (GameOptions::highlightGroup && !GameManager::editMode) {
        for (const uint8_t peer : SudokuUtils::linkCells[selected]) {
            if (highlights[peer] == Highlight::Normal) highlights[peer] = Highlight::Group;
        }
    }
    highlights[selected] = Highlight::Selected;
}

void PuzzleController::ShowStatus() {
    if (keypad) keypad->ShowStatus(CurrentPuzzle());
}

void PuzzleController::ShowPuzzleId() {
    if (keypad) keypad->ShowPuzzleId(CurrentPuzzle());
}

// ---- Selection and keys ---------------------------------------------------------------------------

bool PuzzleController::IsFixedCell(int cell) const {
    return puzzle->cellStates[cell] != CellState::Normal && puzzle->cellValues[cell] == puzzle->solution[cell];
}

void PuzzleController::CellSelected(int cell) {
    if (!puzzle || cell < -1 || cell >= NUM_CELLS) return;
    if (cell >= 0) {
        if (IsFixedCell(cell)) return;
        selected = cell;
    } else if (GameManager::editMode) {
        if (puzzle->clueInfo.numSolutions > 0) selected = (selected + 1) % NUM_CELLS;
    } else {
        selected = -1;
    }
    showDigit = -1;
    UpdateDisplay(false);
}

void PuzzleController::Update() {
    if (!puzzle || WheelOpen() || SlotDialogOpen() || GameManagerController::DialogShowing()) return;
    using Key = Input::KeyCode;
    if (Input::GetKeyDown(Key::Escape)) {
        Input::Use(Key::Escape);
        // After the frame: leaving replaces the scene whose views are being updated.
        QMetaObject::invokeMethod(
            this, [this] { ToolClicked(static_cast<int>(ToolbarController::Tool::Exit)); }, Qt::QueuedConnection);
        return;
    }
    if (GameManager::manualPause) return;
    if (Input::GetKeyDown(Key::Left)) MoveSelection(-1);
    if (Input::GetKeyDown(Key::Right)) MoveSelection(1);
    if (Input::GetKeyDown(Key::Up)) MoveSelection(-9);
    if (Input::GetKeyDown(Key::Down)) MoveSelection(9);
    if (selected >= 0 && (Input::GetKeyDown(Key::Home) || Input::GetKeyDown(Key::End))) {
        const int rowStart = selected / 9 * 9;
        const bool home = Input::GetKeyDown(Key::Home);
        // To the row's first (last) cell that can be selected.
        for (int k = 0; k < 9; ++k) {
            const int cell = rowStart + (home ? k : 8 - k);
            if (!IsFixedCell(cell)) {
                CellSelected(cell);
                break;
            }
        }
    }
}

void PuzzleController::MoveSelection(int step) {
    if (selected < 0 || selected >= NUM_CELLS) {
        for (int cell = 0; cell < NUM_CELLS; ++cell) {
            if (!IsFixedCell(cell)) {
                CellSelected(cell);
                return;
            }
        }
        return;
    }
    const bool alongRow = step == 1 || step == -1;
    int row = selected / 9;
    int col = selected % 9;
    for (int k = 0; k < 8; ++k) {
        if (alongRow) {
            col = (col + step + 9) % 9;
        } else {
            row = (row + step / 9 + 9) % 9;
        }
        if (!IsFixedCell(row * 9 + col)) {
            CellSelected(row * 9 + col);
            return;
        }
    }
}

void PuzzleController::KeyPressed(int keyNum) {
    if (!puzzle || keyNum < 0 || keyNum > NOTE_KEY) return;
    if (keyNum == NOTE_KEY) {
        if (keypad) keypad->UpdateKeys(CurrentPuzzle(), selected);
        return;
    }
    if (puzzle->solved || SlotDialogOpen() || WheelOpen()) return;
    // Whatever this key stores (the start counted, the win) is one transaction.
    GameManager::SaveBatch batch;
    if (selected < 0 || selected >= NUM_CELLS) {
        if (keyNum > 0 && !GameManager::editMode) {
            showDigit = keyNum;
            UpdateDisplay(false);
        }
        return;
    }
    const CellState state = puzzle->cellStates[selected];
    if ((state == CellState::Clue || state == CellState::Reveal) &&
        puzzle->cellValues[selected] == puzzle->solution[selected]) {
        return;
    }
    const bool noteMode = keypad && keypad->noteMode;
    const bool empty = puzzle->cellValues[selected] <= 0;
    if (noteMode && keyNum > 0) {
        if (!empty) return;
        CheckStarted();
        puzzle->RecordUndo(selected, true);
        puzzle->noteMasks[selected] ^= 1 << (keyNum - 1);
        UpdateDisplay(true);
        needSave = true;
        return;
    }
    if (noteMode && empty) return;

    CheckStarted();
    if (keyNum != puzzle->cellValues[selected]) puzzle->RecordUndo(selected, true);
    puzzle->cellValues[selected] = keyNum;
    puzzle->usedTicket = false;
    puzzle->hint = -1;
    if (GameManager::editMode) EditSolver();
    puzzle->Check(true);
    if (!noteMode) CellSelected(-1);
    if (!GameManager::editMode) showDigit = keyNum;
    UpdateDisplay(true);
    needSave = true;
    if (puzzle->solved) OnSolved();
}

void PuzzleController::CheckStarted() {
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

void PuzzleController::OnSolved() {
    ShowStatus();
    StopTimer();
    StartRoutine(JUST_SOLVED, JustSolved());
}

// ---- Tools --------------------------------------------------------------------------------------

void PuzzleController::ToolClicked(int toolId) {
    using Tool = ToolbarController::Tool;
    if (!puzzle || WheelOpen()) return;
    const auto tool = static_cast<Tool>(toolId);
    if (GameManager::manualPause && tool != Tool::Settings && tool != Tool::Exit) return;
    switch (tool) {
        case Tool::Undo:
            if (!canUndo) return;
            selected = puzzle->PerformUndo();
            if (GameManager::editMode) EditSolver();
            puzzle->Check(false);
            UpdateDisplay(true);
            needSave = true;
            return;
        case Tool::Clear:
            if (!canClear) return;
            if (GameManager::solveOnly && !GameManager::editMode) {
                ClearPuzzle();
            } else if (puzzle->solved && GameManager::mode == GameMode::Plain) {
                AskYesNo(tr("The puzzle has been solved.\nDo you want to start a new puzzle?"), "NewGame");
            } else {
                AskYesNo(tr("Do you really want to clear the whole puzzle?"), "ClearPuzzle");
            }
            return;
        case Tool::Assist:
            if (GameManager::editMode) {
                EditAssist();
            } else {
                PlayAssist();
            }
            return;
        case Tool::Settings:
            GameManagerController::ShowSettings();
            return;
        case Tool::Exit:
            if (!GameManager::solveOnly) GameManager::SavePuzzle(*puzzle);
            if (giveDailyReward) {
                ShowDailyReward();
                if (WheelOpen()) return;
            }
            LoadMainMenu();
            return;
        default:
            return;
    }
}

MessageBoxController* PuzzleController::AskYesNo(const QString& msg, const char* yesMethod) {
    MessageBoxController* box = GameManagerController::ShowMessage(msg);
    if (!box) return nullptr;
    box->SetMsgObj(this);
    box->AddButton(Text("Yes"), Text(yesMethod), false);
    box->SetClose(Text("No"), QString());
    return box;
}

void PuzzleController::Notice(const QString& msg) { GameManagerController::ShowMessage(msg); }

void PuzzleController::ClearPuzzle() {
    if (!puzzle) return;
    EndWinSequence();
    puzzle->Clear(GameManager::editMode);
    if (GameManager::editMode) {
        puzzle->seed = -1;
        EditSolver();
        ShowStatus();
        ShowPuzzleId();
    }
    UpdateDisplay(true);
    CellSelected(-1);
    needSave = true;
    if (IsPlay()) StartTimer();
}

// ---- Timer and autosave -----------------------------------------------------------------------

void PuzzleController::StartTimer() {
    StopTimer();
    StartRoutine(COUNT_TIME, CountTime());
}

void PuzzleController::StopTimer() { StopRoutine(COUNT_TIME); }

Routine PuzzleController::CountTime() {
    ShowStatus();
    for (;;) {
        co_await WaitSeconds(TIMER_STEP);
        if (puzzle && !GameManagerController::IsPaused()) ++puzzle->secs;
        ShowStatus();
    }
}

Routine PuzzleController::AutoSave() {
    for (;;) {
        co_await WaitSeconds(AUTOSAVE_STEP);
        if (puzzle && needSave) {
            GameManager::SavePuzzle(*puzzle);
            needSave = false;
        }
    }
}

// ---- Win ------------------------------------------------------------------------------------------

// Counts the win of the puzzle just solved in the mode's progress and statistics.
void PuzzleController::RecordWin() {
    switch (GameManager::mode) {
        case GameMode::Sagas:
            SagaState::SolvedPuzzle(*puzzle);
            break;
        case GameMode::Daily:
            if (!GameManager::yesterday && puzzle->dayNum != Statistics::GetStats(*puzzle).latestDayNum) {
                giveDailyReward = true;
                PreferenceStore::Instance().SetInt(GameManager::DAILY_WHEEL_KEY, puzzle->dayNum);
                Statistics::RecordFinish(*puzzle);
                GameManager::SaveState();
            }
            break;
        default:
            if (PlaysSavedCustom()) {
                Achievements::Achieved(Achievements::AchType::Custom, 3);
            } else if (Statistics::HasStats()) {
                Statistics::RecordFinish(*puzzle);
                GameManager::SaveState();
            }
            break;
    }
}

Routine PuzzleController::JustSolved() {
    needSave = false;
    {
        // The solved puzzle and the win it counts are stored together or not at all.
        GameManager::SaveBatch batch;
        GameManager::SavePuzzle(*puzzle);
        LastSolved::Record(static_cast<int32_t>(GameManager::mode), *puzzle);
        RecordWin();
    }
    co_await NextFrame();

    const SudokuInfo::Level level = puzzle->clueInfo.level;
    GameManager::LogEvent("puzzle_complete", {{"level_index", static_cast<int64_t>(level)},
                                              {"level_name", std::string(SudokuInfo::LevelEnumName(level))},
                                              {"game_mode", std::string(GameManager::ModeName(GameManager::mode))}});

    if (GameOptions::winAnim) {
        std::array<int, NUM_CELLS> order{};
        std::iota(order.begin(), order.end(), 0);
        SudokuUtils::RandomOrder(order);
        for (const bool visible : {false, true}) {
            for (int i = 0; i < NUM_CELLS; ++i) {
                if (i % WIN_ANIM_GROUP == 0) co_await WaitSeconds(WIN_ANIM_STEP);
                if (CellController* cell = cellViews[order[i]]) cell->setVisible(visible);
            }
        }
    }
    co_await WaitSeconds(WIN_MESSAGE_DELAY);

    if (MessageBoxController* box = GameManagerController::ShowMessage(tr("Congratulations.\n\nPuzzle successfully solved."))) {
        box->SetMsgObj(this);
        box->SetClose(Text("OK"), Text("AfterWin"));
    }
}

void PuzzleController::AfterWin() {
    if (!puzzle) return;
    AskNext();
    if (giveDailyReward) {
        ShowDailyReward();
    } else if (RateMeController::Check()) {
        GameManagerController::ShowRateMe();
    } else {
        AdManager::ShowIntersAd();
    }
}

void PuzzleController::AskNext() {
    QString question;
    switch (GameManager::mode) {
        case GameMode::Custom: question = tr("Do you wish to do\nanother custom puzzle?"); break;
        case GameMode::Daily: question = tr("Do you wish to do\nanother daily puzzle?"); break;
        case GameMode::Sagas: question = tr("Do you wish to do\nanother pyramid puzzle?"); break;
        default: {
            switch (static_cast<int>(puzzle->clueInfo.level)) {
                case 1: question = tr("Do you wish to do\nanother gentle puzzle?"); break;
                case 2: question = tr("Do you wish to do\nanother easy puzzle?"); break;
                case 3: question = tr("Do you wish to do\nanother medium puzzle?"); break;
                case 4: question = tr("Do you wish to do\nanother hard puzzle?"); break;
                case 5: question = tr("Do you wish to do\nanother master puzzle?"); break;
                default: question = tr("Do you wish to do\nanother puzzle?"); break;
            }
            break;
        }
    }
    askNext = GameManagerController::ShowMessage(question);
    if (askNext) {
        askNext->SetMsgObj(this);
        askNext->AddButton(Text("Yes"), Text("NextGame"), false);
        if (reviewTemplate) askNext->AddButton(Text("Review"), Text("ShowReview"), false);
        askNext->SetClose(Text("No"), QString());
        askNext->setVisible(false);
        StopRoutine(DELAY_ASK_NEXT);
        StartRoutine(DELAY_ASK_NEXT, DelayAskNext());
    }
}

void PuzzleController::ShowReview() {
    if (!puzzle || !puzzle->solved || !reviewTemplate || Review()) return;
    review = InstantiateAs<ReviewController>(reviewTemplate, this);
    if (review) review->Open(*puzzle, this, QStringLiteral("ReviewClosed"));
}

void PuzzleController::ReviewClosed() {
    if (!puzzle || !puzzle->solved) return;
    AskNext();
    // Back from the review the question comes at once.
    StopRoutine(DELAY_ASK_NEXT);
    if (askNext) askNext->setVisible(true);
}

ReviewController* PuzzleController::Review() const {
    return review && !review->IsDestroyed() ? review.data() : nullptr;
}

void PuzzleController::EndWinSequence() {
    StopRoutine(JUST_SOLVED);
    StopRoutine(DELAY_ASK_NEXT);
    for (CellController* cell : cellViews) {
        if (cell) cell->setVisible(true);
    }
}

Routine PuzzleController::DelayAskNext() {
    co_await WaitSeconds(ASK_NEXT_DELAY);
    // Over the reward wheel the question would hide its spin button: it waits for the wheel.
    while (WheelOpen()) co_await NextFrame();
    if (askNext && !askNext->IsDestroyed()) {
        askNext->setVisible(true);
        // The wheel's own messages came after it: the question is the one on screen now.
        GameManagerController::msgBox = askNext.data();
    }
}

void PuzzleController::NextGame() {
    if (GameManager::mode == GameMode::Plain) {
        NewGame();
    } else {
        LoadMainMenu();
    }
}

// ---- Daily reward, pause, settings ----------------------------------------------------------------

QRectF PuzzleController::NoticeBand() const {
    const auto* board = findChild<QQuickItem*>(QStringLiteral("Board"));
    if (!board || !toolbar || board->width() <= 0) return {};
    const QRectF grid = board->mapRectToScene(QRectF(0, 0, board->width(), board->height()));
    const QRectF tools = toolbar->mapRectToScene(QRectF(0, 0, toolbar->width(), toolbar->height()));
    if (layout == Layout::RightPort || layout == Layout::LeftPort) {
        return QRectF(grid.left(), tools.bottom(), grid.width(), std::max(0.0, grid.top() - tools.bottom()));
    }
    return QRectF(grid.left(), grid.top(), grid.width(), grid.height() / 4);
}

bool PuzzleController::WheelOpen() const {
    if (!dailyReward) return false;
    const auto* view = qobject_cast<const View*>(dailyReward.data());
    return !view || !view->IsDestroyed();
}

void PuzzleController::ShowDailyReward() {
    giveDailyReward = false;
    if (!dailyRewardTemplate) return;
    dailyReward = Instantiate(dailyRewardTemplate, this);
    if (auto* view = qobject_cast<View*>(dailyReward.data())) view->SetLocalScale(1.0);
    // Its title keeps below the toolbar, whose labels show dimmed under the wheel's shade.
    if (dailyReward && toolbar) {
        dailyReward->setProperty("clearTop", toolbar->mapToItem(this, QPointF(0, toolbar->height())).y());
    }
}

void PuzzleController::UpdateDailyHints() {
    if (toolbar) toolbar->ShowHintPoints();
}

void PuzzleController::PauseChanged() {
    const bool paused = GameManager::manualPause;
    if (cellParent) cellParent->setVisible(!paused);
    if (pausedLabel) pausedLabel->setVisible(paused);
    if (toolbar) toolbar->UpdateButtons(canUndo, canClear);
}

void PuzzleController::SettingsChanged() {
    CheckLayout();
    if (!puzzle) return;
    puzzle->Check(true);
    UpdateDisplay(true);
    ShowStatus();
}

// ---- Hints, assist and solving ----------------------------------------------------------------

void PuzzleController::RefreshCount() {
    if (toolbar) toolbar->ShowHintPoints();
}

void PuzzleController::PlayAssist() {
    if (GameManager::solveOnly) {
        CheckSolveTicket();
        return;
    }
    if (puzzle->solved) {
        Notice(tr("The puzzle has been solved,\nso no hints are necessary."));
        return;
    }
    if (std::any_of(puzzle->cellClashes.begin(), puzzle->cellClashes.end(), [](bool clash) { return clash; })) {
        Notice(tr("The puzzle has conflicting numbers which need removing before you can get hints."));
        return;
    }
    if (puzzle->clueInfo.numSolutions == 0) {
        Notice(tr(NO_SOLUTION_MSG));
        return;
    }
    if (puzzle->hint == -1) hintLevel = 0;
    if (GameManager::hintPoints <= 0) {
        NoHintPoints();
        return;
    }
    if (!GameOptions::confirmHints) {
        GiveHint();
        return;
    }
    const QString question = hintLevel == 1   ? tr("Do you want to spend\nanother Hint Point to\nknow what to look for?")
                             : hintLevel == 2 ? tr("Do you want to spend\none more Hint Point to\nreveal the number?")
                                              : tr("Do you want to spend\na Hint Point for a hint\nof where to look?");
    if (MessageBoxController* box = AskYesNo(question, "GiveHint")) box->ShowAskOption();
}

void PuzzleController::NoHintPoints() {
    const int64_t now = UnixTime::CurrentTimeSecs();
    // A time further ahead than one delay (a changed clock) never makes the player wait longer.
    if (GameManager::hintAdTime > now + AdManager::AD_HINT_DELAY) {
        GameManager::hintAdTime = now + AdManager::AD_HINT_DELAY;
        GameManager::SaveState();
    }
    const int64_t wait = GameManager::hintAdTime - now;
    if (wait < 1) {
        AskYesNo(tr("You have no hint points left.\n\nWatch a complete advert\nto earn %1 hint points?")
                     .arg(AdManager::AD_HINT_POINTS),
                 "HintAdvert");
        return;
    }
    QString amount;
    if (wait > SECONDS_SHOWN_LIMIT) {
        amount = tr("%1 minutes").arg(RoundHalfEven(wait, SECS_PER_MINUTE));
    } else {
        amount = tr("%1 seconds").arg((wait + SECONDS_STEP - 1) / SECONDS_STEP * SECONDS_STEP);
    }
    Notice(tr("You have no hint points left.\n\nIn about %1 you can watch an advert for points.").arg(amount));
}

void PuzzleController::GiveHint() {
    if (!puzzle) return;
    // The player's digits may leave no step to take even without a clash; that costs no point.
    if (hintLevel == 0) {
        hintInfo = puzzle->Hint();
        if (!hintInfo) {
            Notice(tr(NO_SOLUTION_MSG));
            return;
        }
    }
    ++hintLevel;
    CheckStarted();
    GameManager::hintPoints = std::max(0, GameManager::hintPoints - 1);
    GameManager::SaveState();
    RefreshCount();
    if (Achievements::Achieved(Achievements::AchType::Solver, 1)) GameManager::SaveState();

    switch (hintLevel) {
        case 1:
            CellSelected(-1);
            return;
        case 2:
            if (!hintInfo) return;
            if (hintInfo->reason == Hinter::Reason::NakedSingle && puzzle->hint >= 0) {
                selected = puzzle->hint;
                showDigit = -1;
                UpdateDisplay(false);
            }
            // On a portrait screen the explanation sits low, over the keypad, so that the lit
            // cell and its groups stay in sight.
            if (MessageBoxController* box = GameManagerController::ShowMessage(
                    QString::fromStdString(hintInfo->Explain(CurrentPuzzle())));
                box && Screen::Height() > Screen::Width()) {
                box->SetBoxLow();
            }
            return;
        case 3:
            puzzle->Reveal(puzzle->hint);
            selected = -1;
            showDigit = -1;
            UpdateDisplay(true);
            needSave = true;
            if (puzzle->solved) OnSolved();
            return;
        default:
            return;
    }
}

void PuzzleController::HintAdvert() { AdManagerController::ShowRewardAd(this); }

void PuzzleController::RewardAdResult(int result) {
    using Result = AdManager::Result;
    const auto value = static_cast<Result>(result);
    if (value == Result::Skipped) {
        Notice(tr("Advert skipped and not watched"));
        return;
    }
    // An advert that could not be shown is rewarded like a watched one.
    if (value != Result::Finished && value != Result::Failed) return;
    GameManager::hintAdTime = UnixTime::CurrentTimeSecs() + AdManager::AD_HINT_DELAY;
    GameManager::hintPoints += AdManager::AD_HINT_POINTS;
    GameManager::SaveState();
    Notice(tr("Added %1 more Hint Points").arg(AdManager::AD_HINT_POINTS));
    RefreshCount();
    const SudokuInfo::Level level = puzzle ? puzzle->clueInfo.level : SudokuInfo::Level::None;
    GameManager::LogEvent("reward_ad_complete", {{"reward_context", std::string("puzzle_hints")},
                                                 {"game_mode", std::string(GameManager::ModeName(GameManager::mode))},
                                                 {"puzzle_level", std::string(SudokuInfo::LevelEnumName(level))}});
}

void PuzzleController::CheckSolveTicket() {
    if (!puzzle) return;
    if (GameManager::mode != GameMode::Solver || puzzle->usedTicket) {
        ShowSolve();
    } else if (GameManager::solveTickets <= 0) {
        Notice(tr("You have no solve tickets.\nDaily Sudokus can give\nsolve tickets as rewards."));
    } else {
        AskYesNo(tr("Do you want to\nspend a solve ticket?"), "ShowSolve");
    }
}

void PuzzleController::ShowSolve() {
    if (!puzzle || puzzle->solved) return;
    const bool solver = GameManager::mode == GameMode::Solver;
    if (solver && !puzzle->usedTicket) {
        puzzle->usedTicket = true;
        GameManager::SavePuzzle(*puzzle);
        --GameManager::solveTickets;
        GameManager::SaveState();
        RefreshCount();
        const int32_t slot = GameManager::puzzleSlot;
        const char* context = slot == GameManager::SEED_PUZZLE_SLOT ? "solve_standard"
                              : slot >= 1                          ? "solve_custom"
                                                                   : "solve_entered";
        GameManager::LogEvent("item_spent", {{"item_id", std::string("solver_ticket")},
                                             {"transaction_context", std::string(context)},
                                             {"amount", int64_t{1}}});
    }
    if (GameManager::editMode) puzzle->SetClueStates();
    puzzle->Clear(false);
    puzzle->SolveAgain();
    // One undo step that empties the player's cells again.
    puzzle->RecordUndo(Puzzle::UNDO_SOLVE, true);
    puzzle->cellValues = puzzle->solution;
    puzzle->solved = true;
    selected = -1;
    showDigit = -1;
    ShowStatus();
    ShowPuzzleId();
    UpdateDisplay(true);
    if (solver) {
        const int goal = GameManager::puzzleSlot == GameManager::SEED_PUZZLE_SLOT ? 2 : 3;
        if (Achievements::Achieved(Achievements::AchType::Solver, goal)) GameManager::SaveState();
    }
}

// ---- Custom puzzle editing ------------------------------------------------------------------------

bool PuzzleController::SlotDialogOpen() const { return slotInput && !slotInput->IsDestroyed(); }

SlotInputController* PuzzleController::SlotInput() const { return SlotDialogOpen() ? slotInput.data() : nullptr; }

void PuzzleController::EditSolver() {
    if (!puzzle || !GameManager::editMode) return;
    puzzle->seed = -1;
    puzzle->SolveAgain();
    ShowStatus();
    ShowPuzzleId();
}

void PuzzleController::EditAssist() {
    const SudokuInfo& info = puzzle->clueInfo;
    if (info.numSolutions != 1 || info.numClues >= NUM_CELLS) {
        Notice(tr("You can only do that for a puzzle with a single solution."));
        return;
    }
    needSave = false;
    GameManager::SavePuzzle(*puzzle);
    if (GameManager::mode == GameMode::Custom) {
        slotInput = GameManagerController::ShowSlotInput(
            tr("Enter the number of the custom puzzle you wish to overwrite."), this, Text("EditCheckSave"));
        if (!slotInput) return;
        for (int slot = 1; slot <= SlotInputController::NUM_SLOTS; ++slot) {
            if (!CustomSlotTaken(slot)) slotInput->EmptySlot(slot);
        }
    } else if (GameManager::solveOnly) {
        CheckSolveTicket();
    }
}

void PuzzleController::EditCheckSave(int saveNum) {
    if (!puzzle || !GameManager::editMode || saveNum < 1 || saveNum > SlotInputController::NUM_SLOTS) return;
    GameManager::puzzleSlot = saveNum;
    if (!CustomSlotTaken(saveNum)) {
        EditSave();
        return;
    }
    AskYesNo(tr("Overwrite exist custom puzzle %1 ?").arg(saveNum), "EditSave");
}

void PuzzleController::EditSave() {
    if (!puzzle || !GameManager::editMode) return;
    GameManager::editMode = false;
    SetEditIcons();
    puzzle->SetClueStates();
    GameManager::SavePuzzle(*puzzle);
    GameManager::LogEvent("custom_save", "custom_number", std::to_string(GameManager::puzzleSlot));
    LoadMainMenu();
    if (Achievements::Achieved(Achievements::AchType::Custom, 1)) GameManager::SaveState();
}
