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
#include "screen/keypad_controller.h"
#include "dialogs/review_controller.h"
#include "screen/toolbar_controller.h"
#include "services/ad_manager.h"
#include "services/views/ad_manager_controller.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/rate_me_controller.h"
#include "dialogs/slot_input_controller.h"
#include "dialogs/ui_utils.h"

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

QString Text(const std::string& text) { return QString::fromStdString(text); }

bool PlaysSavedCustom() { return PuzzleSession::PlaysSavedCustom(); }

// Whether custom slot `slot` holds a saved puzzle; asked outside edit mode, whose key is the
// edit buffer's.
bool CustomSlotTaken(int slot) { return GameManager::HavePuzzle(GameManager::mode, slot, false); }

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

PuzzleController::PuzzleController(QQuickItem* parent) : View(parent) { highlights.fill(Highlight::Normal); }

PuzzleController::~PuzzleController() {
    if (GameManager::pendingSaver && savesPending) GameManager::pendingSaver = nullptr;
}

QQmlListProperty<QQmlComponent> PuzzleController::ToolbarList() { return {this, &toolbarList}; }

QQmlListProperty<QQmlComponent> PuzzleController::KeypadList() { return {this, &keypadList}; }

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
    // A new puzzle starts with cells first and no mark of the last one's check.
    session.EndDigitFirst();
    session.checkCell = -1;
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
    const char* label = "Hint";
    Keys keys = Keys::All;
    if (GameManager::editMode) {
        const int which = GameManager::solveOnly ? 1 : 0;
        sprite = At(editSprites, which);
        label = GameManager::solveOnly ? "Solve" : "Save";
        keys = Keys::WithoutNote;
    } else if (GameManager::solveOnly) {
        const bool daily = GameManager::mode == GameMode::Daily;
        sprite = At(editSprites, daily ? 2 : 1);
        label = daily ? "Answer" : "Solve";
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
    if (keypad) {
        keypad->UpdateKeys(CurrentPuzzle(), selected);
        std::optional<std::array<int, 10>> counts;
        if (puzzle && GameOptions::digitsLeft && IsPlay()) counts = PuzzleSession::DigitsLeft(*puzzle);
        keypad->ShowAids(counts, session.chosenDigit);
    }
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
        if (session.ShowsMistake(i)) highlights[i] = Highlight::Clash;
        if (i == puzzle->hint) highlights[i] = Highlight::Hint;
        if (i == session.checkCell) highlights[i] = Highlight::Check;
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

void PuzzleController::CellSelected(int cell) {
    if (!puzzle) return;
    if (const std::optional<PuzzleSession::Shown> shown = session.Tap(cell, keypad && keypad->noteMode)) Show(*shown);
}

void PuzzleController::Update() {
    // Escape ends digit first, unless a box over the screen takes it.
    const MessageBoxController* box = GameManagerController::msgBox;
    const bool boxShown = box && !box->IsDestroyed() && box->isVisible();
    if (session.chosenDigit < 0 || WheelOpen() || SlotDialogOpen() || boxShown) return;
    if (Input::GetKeyDown(Input::KeyCode::Escape) && session.EndDigitFirst()) {
        UpdateDisplay(false);
    }
}

void PuzzleController::Show(const PuzzleSession::Shown& shown) {
    if (shown.status) {
        ShowStatus();
        ShowPuzzleId();
    }
    UpdateDisplay(shown.digits);
    if (shown.solved) OnSolved();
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
    if (const std::optional<PuzzleSession::Shown> shown = session.Enter(keyNum, keypad && keypad->noteMode)) Show(*shown);
}

void PuzzleController::CheckStarted() { session.CheckStarted(); }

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
            Show(session.Undo());
            return;
        case Tool::Clear:
            if (!canClear) return;
            if (GameManager::solveOnly && !GameManager::editMode) {
                ClearPuzzle();
            } else if (puzzle->solved && GameManager::mode == GameMode::Plain) {
                AskYesNo(Text("The puzzle has been solved.\nDo you want to start a new puzzle?"), "NewGame");
            } else {
                AskYesNo(Text("Do you really want to clear the whole puzzle?"), "ClearPuzzle");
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
    Show(session.Clear());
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

Routine PuzzleController::JustSolved() {
    needSave = false;
    {
        // The solved puzzle and the win it counts are stored together or not at all.
        GameManager::SaveBatch batch;
        GameManager::SavePuzzle(*puzzle);
        LastSolved::Record(static_cast<int32_t>(GameManager::mode), *puzzle);
        if (session.RecordWin()) giveDailyReward = true;
    }
    co_await NextFrame();

    session.LogWin();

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

    if (MessageBoxController* box = GameManagerController::ShowMessage(Text("Congratulations.\n\nPuzzle successfully solved."))) {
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
    std::string kind;
    switch (GameManager::mode) {
        case GameMode::Custom: kind = "custom"; break;
        case GameMode::Daily: kind = "daily"; break;
        case GameMode::Sagas: kind = "pyramid"; break;
        default: {
            const int level = std::clamp(static_cast<int>(puzzle->clueInfo.level), 0,
                                         static_cast<int>(SudokuInfo::levelNames.size()) - 1);
            kind = LowerCase(SudokuInfo::levelNames[level]);
            break;
        }
    }
    askNext = GameManagerController::ShowMessage(QString::fromStdString("Do you wish to do\nanother " + kind + " puzzle?"));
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
    if (askNext && !askNext->IsDestroyed()) askNext->setVisible(true);
}

void PuzzleController::NextGame() {
    if (GameManager::mode == GameMode::Plain) {
        NewGame();
    } else {
        LoadMainMenu();
    }
}

// ---- Daily reward, pause, settings ----------------------------------------------------------------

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
}

void PuzzleController::UpdateDailyHints() {
    if (toolbar) toolbar->ShowHintPoints();
}

void PuzzleController::PauseChanged() {
    const bool paused = GameManager::manualPause;
    if (cellParent) cellParent->setVisible(!paused);
    if (pausedLabel) pausedLabel->setVisible(paused);
}

void PuzzleController::SettingsChanged() {
    CheckLayout();
    if (!puzzle) return;
    if (!GameOptions::digitFirst) session.EndDigitFirst();
    puzzle->Check(true);
    UpdateDisplay(true);
    ShowStatus();
}

// ---- Hints, assist and solving ----------------------------------------------------------------

void PuzzleController::RefreshCount() {
    if (toolbar) toolbar->ShowHintPoints();
}

void PuzzleController::PlayAssist() {
    using Assist = PuzzleSession::Assist;
    const PuzzleSession::AssistStep step = session.PlayAssist();
    switch (step.what) {
        case Assist::SolveTicket:
            CheckSolveTicket();
            return;
        case Assist::Notice:
            Notice(Text(step.text));
            return;
        case Assist::NoHintPoints:
            NoHintPoints();
            return;
        case Assist::GiveHint:
            GiveHint();
            return;
        case Assist::AskHint:
            if (MessageBoxController* box = AskYesNo(Text(step.text), "GiveHint")) box->ShowAskOption();
            return;
        case Assist::BoardCheck:
            ShowFinding(step);
            return;
    }
}

void PuzzleController::ShowFinding(const PuzzleSession::AssistStep& step) {
    UpdateDisplay(false);
    MessageBoxController* box = GameManagerController::ShowMessage(Text(step.text));
    if (!box) return;
    box->SetMsgObj(this);
    box->AddButton(Text(step.finding->ActionLabel()), Text("FixFinding"), false);
    box->SetClose(Text("Close"), QString());
    // The marked cell stays in sight: the box sits at the other end of the screen.
    const bool topHalf = step.finding->cell / 9 <= 4;
    box->SetBoxAnchor(topHalf ? MessageBoxController::BOX_BOTTOM : MessageBoxController::BOX_TOP);
}

void PuzzleController::FixFinding() {
    if (!puzzle) return;
    Show(session.FixFinding());
}

void PuzzleController::NoHintPoints() {
    const PuzzleSession::AdvertWait wait = session.HintAdvertWait(UnixTime::CurrentTimeSecs());
    if (wait.offer) {
        AskYesNo(Text(wait.text), "HintAdvert");
    } else {
        Notice(Text(wait.text));
    }
}

void PuzzleController::GiveHint() {
    if (!puzzle) return;
    const PuzzleSession::HintStep step = session.TakeHint();
    if (!step.given) {
        Notice(Text(step.message));
        return;
    }
    RefreshCount();
    switch (step.level) {
        case 1:
            CellSelected(-1);
            return;
        case 2:
            if (step.selectHint) UpdateDisplay(false);
            // On a portrait screen the explanation sits low, over the keypad, so that the lit
            // cell and its groups stay in sight.
            if (MessageBoxController* box = GameManagerController::ShowMessage(Text(step.message));
                box && Screen::Height() > Screen::Width()) {
                box->SetBoxLow();
            }
            return;
        case 3:
            Show(step.shown);
            return;
        default:
            return;
    }
}

void PuzzleController::HintAdvert() { AdManagerController::ShowRewardAd(this); }

void PuzzleController::RewardAdResult(int result) {
    bool rewarded = false;
    const std::string message = session.RewardAd(result, UnixTime::CurrentTimeSecs(), rewarded);
    if (!message.empty()) Notice(Text(message));
    if (rewarded) RefreshCount();
}

void PuzzleController::CheckSolveTicket() {
    if (!puzzle) return;
    switch (session.CheckSolveTicket()) {
        case PuzzleSession::Ticket::Solve:
            ShowSolve();
            return;
        case PuzzleSession::Ticket::NoTickets:
            Notice(Text("You have no solve tickets.\nDaily Sudokus can give\nsolve tickets as rewards."));
            return;
        case PuzzleSession::Ticket::Ask:
            AskYesNo(Text("Do you want to\nspend a solve ticket?"), "ShowSolve");
            return;
    }
}

void PuzzleController::ShowSolve() {
    if (!puzzle || puzzle->solved) return;
    session.Solve();
    RefreshCount();
    ShowStatus();
    ShowPuzzleId();
    UpdateDisplay(true);
}

// ---- Custom puzzle editing ------------------------------------------------------------------------

bool PuzzleController::SlotDialogOpen() const { return slotInput && !slotInput->IsDestroyed(); }

SlotInputController* PuzzleController::SlotInput() const { return SlotDialogOpen() ? slotInput.data() : nullptr; }

void PuzzleController::EditAssist() {
    const SudokuInfo& info = puzzle->clueInfo;
    if (info.numSolutions != 1 || info.numClues >= NUM_CELLS) {
        Notice(Text("You can only do that for a puzzle with a single solution."));
        return;
    }
    needSave = false;
    GameManager::SavePuzzle(*puzzle);
    if (GameManager::mode == GameMode::Custom) {
        slotInput = GameManagerController::ShowSlotInput(
            Text("Enter the number of the custom puzzle you wish to overwrite."), this, Text("EditCheckSave"));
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
    AskYesNo(Text("Overwrite exist custom puzzle ") + QString::number(saveNum) + Text(" ?"), "EditSave");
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
