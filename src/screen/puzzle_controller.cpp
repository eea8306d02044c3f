/*
 * Runs the puzzle screen between the views and the session, which holds the game. Taps, keys and
 * tools are passed to the session, and what it returns goes through Show or UpdateDisplay to the
 * cells, keypad and toolbar. On start the layout and cells come first, then a resumed or new
 * puzzle, then the autosave. The timer, the autosave and the win sequence are routines that run
 * over many frames and are stopped by their ids. Message boxes answer by calling a method by its
 * name as text, so renaming such a method means changing those texts too.
 */
#include "puzzle_controller.h"

#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/table_pictures.h"
#include "model/names.h"
#include "model/unix_time.h"
#include "platform/input.h"
#include "platform/scene_manager.h"
#include "platform/view_templates.h"
#include "platform/screen.h"
#include "screen/keypad_controller.h"
#include "dialogs/review_controller.h"
#include "screen/toolbar_controller.h"
#include "services/ad_manager.h"
#include "services/views/ad_manager_controller.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/step_texts.h"
#include "dialogs/rate_me_controller.h"
#include "dialogs/slot_input_controller.h"
#include "dialogs/ui_utils.h"

#include <QQmlComponent>

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>
#include <string>

namespace {
using GameMode = GameManager::GameMode;
using CellState = Puzzle::CellState;
using Highlight = CellController::Highlight;

// Must stay equal to KeypadController::NOTE_KEY, since KeyPressed tells the note key apart by it
// and takes it as the highest key.
constexpr int NOTE_KEY = 10;
// Tables with a texture lay it over their colour; effects with a picture do so on the plain
// tables, tiled up to effect 5 and stretched from 6.
constexpr int FIRST_STRETCHED_EFFECT = 6;

// Cell geometry in fractions of the cell parent: cells 0.1 wide, 0.005 apart, boxes a further
// 0.015 apart.
constexpr double CELL_STEP = 0.105;
constexpr double BOX_GAP = 0.015;
// Half of the 0.1 cell width, taken to both sides of the centre.
constexpr double CELL_HALF = 0.05;

QString Text(const char* text) { return QString::fromUtf8(text); }

// The anchors of the background picture and the puzzle area for one layout; f is the banner's
// share of the height.
struct LayoutAnchors {
    // Fractions of the parent, with y growing upwards: an area that starts at f leaves the bottom
    // strip free.
    QPointF backMin, backMax, areaMin, areaMax;
};

// The two landscape layouts mirror each other: 0.12 to 0.73 on one side becomes 0.27 to 0.88 on
// the other. The portrait layouts share the default and do not use f.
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
    // An index outside the list gives null instead of reading past it, so a template missing from
    // the scene shows up as a null component.
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

QUrl At(const QList<QUrl>& list, int index) { return index >= 0 && index < list.size() ? list[index] : QUrl(); }

QUrl PictureUrl(std::string_view url) {
    // Passes the length along, because a string_view need not end in a zero byte.
    return url.empty() ? QUrl() : QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
}

template <size_t N>
QList<QUrl> PictureUrls(const std::array<std::string_view, N>& list) {
    QList<QUrl> urls;
    for (const std::string_view url : list) urls.append(PictureUrl(url));
    return urls;
}

void LoadMainMenu() {
    GameManagerController::LoadScene(
        QString::fromUtf8(Names::MainMenuScene.data(), static_cast<qsizetype>(Names::MainMenuScene.size())));
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The cells, the keypad and the toolbar are lent by the scene manager, which keeps them for the
// screen's next opening: making them is most of the screen's start.
template <class T>
T* Borrow(const QString& key, QQmlComponent* viewTemplate, QQuickItem* parent) {
    // Without a scene manager a fresh view is made, and GiveBack then destroys it instead of
    // returning it.
    SceneManager* scenes = SceneManager::Instance();
    QQuickItem* item = scenes ? scenes->Lend(key, viewTemplate, parent) : View::Instantiate(viewTemplate, parent);
    T* typed = qobject_cast<T*>(item);
    // An item of the wrong type is destroyed here, since the caller gets null and could not
    // release it.
    if (item && !typed) View::Destroy(item);
    return typed;
}

void GiveBack(QQuickItem* item) {
    if (SceneManager* scenes = SceneManager::Instance()) {
        scenes->TakeBack(item);
    } else {
        View::Destroy(item);
    }
}

// Only marked for translation here; tr() looks it up when the notice is shown, so it follows the
// language of that moment.
constexpr const char* NO_SOLUTION_MSG =
    QT_TRANSLATE_NOOP("PuzzleController", "The puzzle currently has no valid solutions. There must be an mistake somewhere.");

// EditAssist runs through the dialog's slots and asks the session about each, so both must have
// the same number.
static_assert(SlotInputController::NUM_SLOTS == PuzzleSession::NUM_CUSTOM_SLOTS);

Highlight CellHighlightOf(PuzzleSession::Mark mark) {
    using Mark = PuzzleSession::Mark;
    // No default on purpose of the language's checks: compilers can then warn when a new mark has
    // no case. A value outside the enum ends as Normal.
    switch (mark) {
        case Mark::Selected: return Highlight::Selected;
        case Mark::Group: return Highlight::Group;
        case Mark::Hint: return Highlight::Hint;
        case Mark::Clash: return Highlight::Clash;
        case Mark::Same: return Highlight::Same;
        case Mark::Check: return Highlight::Check;
        case Mark::Normal: break;
    }
    return Highlight::Normal;
}

}  // namespace

PuzzleController::PuzzleController(QQuickItem* parent) : View(parent) { highlights.fill(Highlight::Normal); }

QList<QUrl> PuzzleController::TableSprites() { return PictureUrls(TablePictures::TABLES); }

QList<QUrl> PuzzleController::EffectSprites() { return PictureUrls(TablePictures::EFFECTS); }

PuzzleController::~PuzzleController() {
    // The saver holds a pointer to this screen and must not outlive it. savesPending tells that
    // this screen installed one, so a screen that never got that far leaves the saver alone.
    if (GameManager::pendingSaver && savesPending) GameManager::pendingSaver = nullptr;
}

QQmlListProperty<QQmlComponent> PuzzleController::ToolbarList() { return {this, &toolbarList}; }

QQmlListProperty<QQmlComponent> PuzzleController::KeypadList() { return {this, &keypadList}; }

// ---- Screen start -----------------------------------------------------------------------------

void PuzzleController::Start() {
    UIUtils::AdjustThreshold();
    GameManager::manualPause = false;
    // Brings the toolbar and keypad in before the puzzle exists; the calls in LoadGame or NewGame
    // fill them.
    CheckLayout();
    if (GameManager::editMode) selected = 0;
    InitCells();
    // The stored or the new puzzle below fills the cells.
    LoadGame();
    // LoadGame leaves the puzzle empty when there is nothing to resume, and only then is a new one
    // made.
    if (!puzzle) NewGame();
    if (session.Opened()) ShowSolve();
    StartRoutine(AUTO_SAVE, AutoSave());
    // Quitting, hiding or suspending the game stores the moves the autosave has not reached.
    savesPending = true;
    GameManager::pendingSaver = [this] { session.SavePending(); };
}

void PuzzleController::InitCells() {
    // The first cell stands for all of them: once it is there, the grid is not built again.
    if (!cellParent || cellViews[0]) return;
    for (int i = 0; i < NUM_CELLS; ++i) {
        auto* cell = Borrow<CellController>(QStringLiteral("Cell"), cellTemplate, cellParent);
        // Stops at the first failure and leaves the remaining entries null, which is why the loops
        // over cellViews test each cell.
        if (!cell) return;
        const int c = i % 9;
        const int r = i / 9;
        const int bc = c / 3;
        const int br = r / 3;
        // Cell 0 is in column 0 of box column 0: x = 0.5 - 4 * 0.105 - 0.015 = 0.065. The middle
        // cell, 40, lands on 0.5.
        const double x = 0.5 + (c - 4) * CELL_STEP + (bc - 1) * BOX_GAP;
        // Subtracted because y grows upwards while rows count down from the top: row 0 gives
        // 0.935, row 8 gives 0.065.
        const double y = 0.5 - (r - 4) * CELL_STEP - (br - 1) * BOX_GAP;
        cell->SetLocalScale(1.0);
        cell->SetAnchors(QPointF(x - CELL_HALF, y - CELL_HALF), QPointF(x + CELL_HALF, y + CELL_HALF));
        cell->SetAnchoredPosition(QPointF(0, 0));
        cell->SetSizeDelta(QPointF(0, 0));
        cell->id = i;
        // True for the four boxes in the middle of the sides, where box row and box column add up
        // to an odd number, so neighbouring boxes differ.
        cell->evenBack = (br + bc) % 2 == 1;
        cell->setObjectName(QStringLiteral("Cell%1").arg(i));
        cellViews[i] = cell;
    }
}

void PuzzleController::LoadGame() {
    if (!session.Resume()) return;
    // A running game needs no status here, because CountTime shows it before its first wait.
    if (puzzle->solved || !IsPlay()) ShowStatus();
    ShowPuzzleId();
    UpdateDisplay(true);
    if (!puzzle->solved && IsPlay()) StartTimer();
}

void PuzzleController::NewGame() {
    // The old timer and win sequence end before the puzzle is replaced; otherwise a delayed
    // question or a cell still hidden by the animation would carry over to the new one.
    StopTimer();
    EndWinSequence();
    session.NewPuzzle();
    if (GameManager::editMode) ShowStatus();
    ShowPuzzleId();
    UpdateDisplay(true);
    if (IsPlay()) StartTimer();
}

// ---- Layout -------------------------------------------------------------------------------------

void PuzzleController::SetBackground() {
    // Clamped for the colour table only; the picture below is chosen by the number as it is
    // stored.
    const int table = std::clamp(GameOptions::tableNum, 0, static_cast<int>(GameOptions::TABLE_COLORS.size()) - 1);
    tableColor = CellController::ToQColor(GameOptions::TABLE_COLORS[table]);
    lineColor = CellController::ToQColor(CellController::LINE_COLORS[CellController::StyleRow()]);
    bool shown = true;
    // A table with its own picture wins over the effect, which shows only on plain tables.
    if (GameOptions::tableNum >= TablePictures::FIRST_PICTURE_TABLE) {
        backPicture = PictureUrl(TablePictures::ForTable(GameOptions::tableNum));
        backTiled = true;
    } else if (GameOptions::swirlNum >= TablePictures::FIRST_EFFECT) {
        backPicture = PictureUrl(TablePictures::ForEffect(GameOptions::swirlNum));
        backTiled = GameOptions::swirlNum < FIRST_STRETCHED_EFFECT;
    } else {
        backPicture = QUrl();
        shown = false;
    }
    // An empty address hides the picture as well, even when a table or effect was chosen.
    if (backImage) backImage->setVisible(shown && !backPicture.isEmpty());
    emit backgroundChanged();
}

void PuzzleController::CheckLayout() {
    // Runs before the early return, so a new table or style shows even when the layout stays the
    // same.
    SetBackground();
    const Layout value = LayoutForWindow();
    if (value == layout) return;
    layout = value;
    // In landscape the banner's share of the height stays clear under the grid; in portrait the
    // safe area already leaves it out.
    const bool landscape = Screen::Width() > Screen::Height();
    const double f = landscape && AdManager::CanShowBanners() ? AdManager::BannerAdvertFraction() : 0.0;
    const LayoutAnchors anchors = AnchorsFor(layout, f);
    if (backImage) backImage->SetAnchors(anchors.backMin, anchors.backMax);
    if (puzzleArea) puzzleArea->SetAnchors(anchors.areaMin, anchors.areaMax);

    // The old pair goes back before the new one is borrowed; both pointers are replaced right
    // below, possibly by null.
    if (toolbar) GiveBack(toolbar);
    if (keypad) GiveBack(keypad);
    // Layout values start at 1 and the template lists at 0.
    const int index = static_cast<int>(layout) - 1;
    toolbar = Borrow<ToolbarController>(ToolbarKey(layout), At(toolbarList, index), gameArea);
    keypad = Borrow<KeypadController>(KeypadKey(layout), At(keypadList, index), gameArea);
    // One kept from the screen's last opening starts afresh.
    if (toolbar && toolbar->IsStarted()) toolbar->Renew();
    // A renewed keypad has not told its keys yet; the next UpdateDisplay does so, or
    // SettingsChanged when there is no puzzle.
    if (keypad && keypad->IsStarted()) keypad->Renew();
    if (toolbar) toolbar->ShowHintPoints();
    ShowStatus();
    ShowPuzzleId();
    SetEditIcons();
    emit layoutChanged();
}

PuzzleController::Layout PuzzleController::LayoutForWindow() {
    const bool portrait = Screen::Height() > Screen::Width();
    // Right-handed landscape gives 2 - 1 + 0 = 1, left-handed landscape 2, right-handed portrait 3
    // and left-handed portrait 4. The enum, the template lists and the names in PrepareViewsAhead
    // depend on this order. A square window counts as landscape.
    return static_cast<Layout>(2 - (GameOptions::rightHanded ? 1 : 0) + (portrait ? 2 : 0));
}

QString PuzzleController::ToolbarKey(Layout layout) {
    // Each layout has its own key, so a view kept from one layout is not lent to another.
    return QStringLiteral("Toolbar%1").arg(static_cast<int>(layout) - 1);
}

QString PuzzleController::KeypadKey(Layout layout) {
    return QStringLiteral("Keypad%1").arg(static_cast<int>(layout) - 1);
}

// Has the views for the present window shape made before the screen opens. The keys must be the
// same as those Borrow uses, or the prepared views would not be found. A template that gives no
// component is passed over, and Borrow makes its views later.
void PuzzleController::PrepareViewsAhead(QQmlEngine& engine) {
    SceneManager* scenes = SceneManager::Instance();
    if (!scenes) return;
    // The files of the scene's templates; in the order of the layouts.
    static constexpr std::array<const char*, 4> TOOLBARS = {"ToolbarRightLand", "ToolbarLeftLand", "ToolbarRightPort",
                                                            "ToolbarLeftPort"};
    static constexpr std::array<const char*, 4> KEYPADS = {"KeypadRightLand", "KeypadLeftLand", "KeypadRightPort",
                                                           "KeypadLeftPort"};
    if (QQmlComponent* cells = ViewTemplates::Later(engine, QStringLiteral("Cell"))) {
        scenes->PrepareAhead(QStringLiteral("Cell"), cells, NUM_CELLS);
    }
    const Layout shape = LayoutForWindow();
    const int index = static_cast<int>(shape) - 1;
    if (index < 0 || index >= static_cast<int>(TOOLBARS.size())) return;
    if (QQmlComponent* bar = ViewTemplates::Later(engine, QString::fromLatin1(TOOLBARS[index]))) {
        scenes->PrepareAhead(ToolbarKey(shape), bar, 1);
    }
    if (QQmlComponent* pad = ViewTemplates::Later(engine, QString::fromLatin1(KEYPADS[index]))) {
        scenes->PrepareAhead(KeypadKey(shape), pad, 1);
    }
}

void PuzzleController::SetEditIcons() {
    using Keys = KeypadController::VisibleKeys;
    QUrl sprite;
    const char* label = QT_TRANSLATE_NOOP("ToolbarController", "Hint");
    Keys keys = Keys::All;
    // Editing comes first, since solveOnly can be set along with it: a puzzle typed in to be
    // solved gets Solve, one to be kept gets Save, and both have no note key.
    if (GameManager::editMode) {
        const int which = GameManager::solveOnly ? 1 : 0;
        sprite = At(editSprites, which);
        label = GameManager::solveOnly ? QT_TRANSLATE_NOOP("ToolbarController", "Solve")
                                       : QT_TRANSLATE_NOOP("ToolbarController", "Save");
        keys = Keys::WithoutNote;
    } else if (GameManager::solveOnly) {
        // A daily puzzle opened only to be solved offers its answer, with another picture; in this
        // mode there are no keys at all.
        const bool daily = GameManager::mode == GameMode::Daily;
        sprite = At(editSprites, daily ? 2 : 1);
        label = daily ? QT_TRANSLATE_NOOP("ToolbarController", "Answer")
                      : QT_TRANSLATE_NOOP("ToolbarController", "Solve");
        keys = Keys::None;
    }
    // The label is handed over in English, marked above under the toolbar's own translation
    // context.
    if (toolbar) toolbar->SetAssistSprite(sprite, Text(label));
    if (keypad) keypad->ShowKeys(keys);
}

void PuzzleController::OnRectSizeChanged() {
    // The size can change before a puzzle is there, and while the screen is going away; both are
    // left alone.
    if (!puzzle || IsDestroyed()) return;
    CheckLayout();
    // The digits are unchanged, but a keypad and toolbar just borrowed for a new layout still need
    // their state.
    UpdateDisplay(false);
}

// ---- Display ------------------------------------------------------------------------------------

void PuzzleController::UpdateDisplay(bool updateDigits) {
    // Both flags are kept for later: ToolClicked tests canUndo and PauseChanged hands both to the
    // toolbar again.
    canClear = session.CanClear();
    canUndo = session.CanUndo();
    CalcHighlights();
    for (int i = 0; i < NUM_CELLS; ++i) {
        CellController* cell = cellViews[i];
        // Without a puzzle each cell goes back to its plain look.
        if (!puzzle) {
            if (cell) {
                cell->SetState(CellState::Normal, updateDigits);
                cell->SetHighlight(Highlight::Normal, updateDigits);
            }
            continue;
        }
        if (cell) {
            cell->SetState(puzzle->cellStates[i], updateDigits);
            // Digits and notes are set only when they may have changed; a mere change of selection
            // passes false and skips them.
            if (updateDigits) cell->SetDigit(puzzle->cellValues[i], puzzle->noteMasks[i]);
            cell->SetHighlight(highlights[i], updateDigits);
            // A clash is marked only with the option on, though the puzzle keeps the clash either
            // way.
            cell->SetMarks(puzzle->cellClashes[i] && GameOptions::highlightClash, i == puzzle->hint);
        }
    }
    if (keypad) keypad->ShowKeysAndAids(CurrentPuzzle(), selected, session.ShownDigitsLeft(), session.chosenDigit);
    if (toolbar) toolbar->UpdateButtons(canUndo, canClear);
}

void PuzzleController::CalcHighlights() {
    const std::array<PuzzleSession::Mark, NUM_CELLS> marks = session.Marks();
    std::transform(marks.begin(), marks.end(), highlights.begin(), CellHighlightOf);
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
    // The session gives nothing back when the tap has no effect to show. A missing keypad counts
    // as note mode off.
    if (const std::optional<PuzzleSession::Shown> shown = session.Tap(cell, keypad && keypad->noteMode)) Show(*shown);
}

void PuzzleController::SelectCell(int cell) {
    // The keyboard's selection is for entry: a chosen digit ends.
    session.EndDigitFirst();
    // Select tells whether there is something to redraw.
    if (session.Select(cell)) UpdateDisplay(false);
}

void PuzzleController::Show(const PuzzleSession::Shown& shown) {
    if (shown.status) {
        ShowStatus();
        ShowPuzzleId();
    }
    // The display is brought up to date before OnSolved, so the last digit is on the grid when the
    // win sequence begins.
    UpdateDisplay(shown.digits);
    if (shown.solved) OnSolved();
}

void PuzzleController::Update() {
    // A wheel or dialog on top keeps the keyboard to itself; otherwise the arrows would move the
    // selection behind it.
    if (!puzzle || WheelOpen() || SlotDialogOpen() || GameManagerController::DialogShowing()) return;
    using Key = Input::KeyCode;
    if (Input::GetKeyDown(Key::Escape)) {
        Input::Use(Key::Escape);
        // Escape first ends digit first.
        if (session.EndDigitFirst()) {
            UpdateDisplay(false);
            return;
        }
        // After the frame: leaving replaces the scene whose views are being updated.
        QMetaObject::invokeMethod(
            this, [this] { ToolClicked(static_cast<int>(ToolbarController::Tool::Exit)); }, Qt::QueuedConnection);
        return;
    }
    // Placed after Escape, so a paused game can still be left while the selection keys do nothing.
    if (GameManager::manualPause) return;
    if (Input::GetKeyDown(Key::Left)) MoveSelection(-1);
    if (Input::GetKeyDown(Key::Right)) MoveSelection(1);
    // Cells are numbered row by row, so nine cells back is the same column one row up.
    if (Input::GetKeyDown(Key::Up)) MoveSelection(-9);
    if (Input::GetKeyDown(Key::Down)) MoveSelection(9);
    if (Input::GetKeyDown(Key::Home) || Input::GetKeyDown(Key::End)) {
        // True asks for the start of the row, so Home wins if both keys went down in the same
        // frame.
        const int cell = session.RowEnd(Input::GetKeyDown(Key::Home));
        if (cell >= 0) SelectCell(cell);
    }
}

void PuzzleController::MoveSelection(int step) {
    const int cell = session.MoveTarget(step);
    // A negative target means there is nowhere to go, and the selection stays.
    if (cell >= 0) SelectCell(cell);
}

void PuzzleController::KeyPressed(int keyNum) {
    if (!puzzle || keyNum < 0 || keyNum > NOTE_KEY) return;
    // The keypad has already switched its mode when this message arrives; what is left is to
    // recolour the digit keys by the selected cell's notes.
    if (keyNum == NOTE_KEY) {
        if (keypad) keypad->UpdateKeys(CurrentPuzzle(), selected);
        return;
    }
    // A solved puzzle takes no more digits. The note key above is not held back by this.
    if (puzzle->solved || SlotDialogOpen() || WheelOpen()) return;
    // Whatever this key stores (the start counted, the win) is one transaction.
    GameManager::SaveBatch batch;
    if (const std::optional<PuzzleSession::Shown> shown = session.Enter(keyNum, keypad && keypad->noteMode)) Show(*shown);
}

void PuzzleController::CheckStarted() { session.CheckStarted(); }

void PuzzleController::OnSolved() {
    ShowStatus();
    // Ends the counting before the win sequence starts, so the time shown stays the solving time.
    StopTimer();
    StartRoutine(JUST_SOLVED, JustSolved());
}

// ---- Tools --------------------------------------------------------------------------------------

void PuzzleController::ToolClicked(int toolId) {
    using Tool = ToolbarController::Tool;
    if (!puzzle || WheelOpen()) return;
    const auto tool = static_cast<Tool>(toolId);
    // While paused, only the settings and the exit answer.
    if (GameManager::manualPause && tool != Tool::Settings && tool != Tool::Exit) return;
    switch (tool) {
        case Tool::Undo:
            // Uses the flag from the last UpdateDisplay, the same one the toolbar button was
            // given.
            if (!canUndo) return;
            Show(session.Undo());
            return;
        case Tool::Clear:
            // The session decides whether clearing needs a question; a solved puzzle may lead to
            // the offer of a new one instead.
            switch (session.ClearTool()) {
                case PuzzleSession::Clearing::Nothing: return;
                case PuzzleSession::Clearing::ClearNow: ClearPuzzle(); return;
                case PuzzleSession::Clearing::AskNewPuzzle:
                    AskYesNo(tr("The puzzle has been solved.\nDo you want to start a new puzzle?"), "NewGame");
                    return;
                case PuzzleSession::Clearing::AskClear:
                    AskYesNo(tr("Do you really want to clear the whole puzzle?"), "ClearPuzzle");
                    return;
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
            // True means that a reward wheel is still owed. If it opens, the screen stays for it;
            // if there is no wheel to show, the exit goes on.
            if (session.Leave()) {
                ShowDailyReward();
                if (WheelOpen()) return;
            }
            LoadMainMenu();
            return;
        default:
            return;
    }
}

// The yes method is called by name on this screen, so it must be one the message box can invoke;
// No names no method. Gives null when no box could be shown, which callers that use the box must
// test.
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
    // Also reached from the question box, by which time the puzzle may be gone.
    if (!puzzle) return;
    // Brings back cells the win animation had hidden and drops a waiting question about the next
    // puzzle.
    EndWinSequence();
    Show(session.Clear());
    CellSelected(-1);
    if (IsPlay()) StartTimer();
}

// ---- Timer and autosave -----------------------------------------------------------------------

void PuzzleController::StartTimer() {
    // One counter at a time: a second one running alongside would count each second twice.
    StopTimer();
    StartRoutine(COUNT_TIME, CountTime());
}

void PuzzleController::StopTimer() { StopRoutine(COUNT_TIME); }

Routine PuzzleController::CountTime() {
    ShowStatus();
    // Has no end of its own; StopTimer ends it.
    for (;;) {
        co_await WaitSeconds(TIMER_STEP);
        // The loop goes on ticking during a pause and passes the pause on, leaving it to the
        // session whether the second counts.
        session.CountSecond(GameManagerController::IsPaused());
        ShowStatus();
    }
}

Routine PuzzleController::AutoSave() {
    for (;;) {
        co_await WaitSeconds(AUTOSAVE_STEP);
        // Bounds how much play is unsaved between two rounds; the saver installed in Start covers
        // the rest when the game closes.
        session.SavePending();
    }
}

// ---- Win ------------------------------------------------------------------------------------------

Routine PuzzleController::JustSolved() {
    // Comes before the first wait, so stopping the sequence during the animation does not lose the
    // win.
    session.Win();
    co_await NextFrame();

    session.LogWin();

    if (GameOptions::winAnim) {
        std::array<int, NUM_CELLS> order{};
        std::iota(order.begin(), order.end(), 0);
        SudokuUtils::RandomOrder(order);
        // Two passes over the same random order: the first hides the cells, the second brings them
        // back.
        for (const bool visible : {false, true}) {
            for (int i = 0; i < NUM_CELLS; ++i) {
                // Waits before each group, not each cell. With groups of 9, for example, the waits
                // would fall at 0, 9, 18 and so on, nine in each pass.
                if (i % WIN_ANIM_GROUP == 0) co_await WaitSeconds(WIN_ANIM_STEP);
                if (CellController* cell = cellViews[order[i]]) cell->setVisible(visible);
            }
        }
    }
    co_await WaitSeconds(WIN_MESSAGE_DELAY);

    if (MessageBoxController* box = GameManagerController::ShowMessage(tr("Congratulations.\n\nPuzzle successfully solved."))) {
        box->SetMsgObj(this);
        // Closing the message is what leads on to AfterWin.
        box->SetClose(Text("OK"), Text("AfterWin"));
    }
}

void PuzzleController::AfterWin() {
    if (!puzzle) return;
    // Made first but kept hidden, so that the question is ready while the wheel, the rating
    // request or the advert has its turn.
    AskNext();
    // One of the three follows a win: an owed wheel goes first, then the rating request if it is
    // due, and otherwise the advert.
    if (session.owesWheel) {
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
            // Levels 1 to 5 are named from gentle to master; any other value asks without naming a
            // level.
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
        // The review is offered only when the scene supplies a template for it.
        if (reviewTemplate) askNext->AddButton(Text("Review"), Text("ShowReview"), false);
        askNext->SetClose(Text("No"), QString());
        askNext->setVisible(false);
        // Starts the delay afresh, so a wait left from an earlier question cannot show this one
        // too soon.
        StopRoutine(DELAY_ASK_NEXT);
        StartRoutine(DELAY_ASK_NEXT, DelayAskNext());
    }
}

void PuzzleController::ShowReview() {
    // Needs a solved puzzle and opens one review at a time, so a second press does nothing.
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
    // A review that is marked destroyed counts as closed even while its object still exists.
    return review && !review->IsDestroyed() ? review.data() : nullptr;
}

void PuzzleController::EndWinSequence() {
    // The routines stop before the cells are shown again; the other way round, the animation could
    // hide some of them once more.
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
    // The box may have been closed or replaced during the waits, so it is tested again here.
    if (askNext && !askNext->IsDestroyed()) {
        askNext->setVisible(true);
        // The wheel's own messages came after it: the question is the one on screen now.
        GameManagerController::msgBox = askNext.data();
    }
}

void PuzzleController::NextGame() {
    // The session tells whether the next puzzle can start on this screen; otherwise the player
    // chooses in the main menu.
    if (PuzzleSession::NextInPlace()) {
        NewGame();
    } else {
        LoadMainMenu();
    }
}

// ---- Daily reward, pause, settings ----------------------------------------------------------------

QRectF PuzzleController::NoticeBand() const {
    // Found by its object name in the scene, so the name there must stay. Without a grid that has
    // a width the band is empty.
    const auto* board = findChild<QQuickItem*>(QStringLiteral("Board"));
    if (!board || !toolbar || board->width() <= 0) return {};
    const QRectF grid = board->mapRectToScene(QRectF(0, 0, board->width(), board->height()));
    const QRectF tools = toolbar->mapRectToScene(QRectF(0, 0, toolbar->width(), toolbar->height()));
    if (layout == Layout::RightPort || layout == Layout::LeftPort) {
        // Scene y grows downwards: a toolbar ending at 120 and a grid starting at 200 leave a band
        // 80 high. If they overlap, the height is 0 rather than negative.
        return QRectF(grid.left(), tools.bottom(), grid.width(), std::max(0.0, grid.top() - tools.bottom()));
    }
    // In landscape the grid has no free strip above it, so the band covers its top quarter: 200 of
    // a grid 800 high.
    return QRectF(grid.left(), grid.top(), grid.width(), grid.height() / 4);
}

bool PuzzleController::WheelOpen() const {
    if (!dailyReward) return false;
    const auto* view = qobject_cast<const View*>(dailyReward.data());
    // A wheel that is not a View has no destroyed mark and counts as open as long as its object
    // exists.
    return !view || !view->IsDestroyed();
}

void PuzzleController::ShowDailyReward() {
    // Settled with the session before the template is looked at, so it happens even when no wheel
    // can be shown.
    session.GiveWheel();
    if (!dailyRewardTemplate) return;
    dailyReward = Instantiate(dailyRewardTemplate, this);
    if (auto* view = qobject_cast<View*>(dailyReward.data())) view->SetLocalScale(1.0);
    // Its title keeps below the toolbar, whose labels show dimmed under the wheel's shade.
    if (dailyReward && toolbar) {
        // The toolbar's lower edge, converted to this screen's coordinates, because the toolbar
        // has its own position and scale.
        dailyReward->setProperty("clearTop", toolbar->mapToItem(this, QPointF(0, toolbar->height())).y());
    }
}

void PuzzleController::UpdateDailyHints() {
    if (toolbar) toolbar->ShowHintPoints();
}

void PuzzleController::PauseChanged() {
    const bool paused = GameManager::manualPause;
    // The cells give way to the paused label and come back when play goes on.
    if (cellParent) cellParent->setVisible(!paused);
    if (pausedLabel) pausedLabel->setVisible(paused);
    if (toolbar) toolbar->UpdateButtons(canUndo, canClear);
}

void PuzzleController::SettingsChanged() {
    // Comes first, since a change of hand can swap the toolbar and keypad, which the display below
    // then fills.
    CheckLayout();
    if (!puzzle) {
        // UpdateDisplay is not reached without a puzzle, so a keypad renewed in CheckLayout is
        // told here.
        if (keypad) keypad->TellKeys();
        return;
    }
    // Lets the session take in the new options before the display asks it for marks and counts.
    session.OptionsChanged();
    UpdateDisplay(true);
    ShowStatus();
}

// ---- Hints, assist and solving ----------------------------------------------------------------

void PuzzleController::RefreshCount() {
    if (toolbar) toolbar->ShowHintPoints();
}

void PuzzleController::PlayAssist() {
    using Assist = PuzzleSession::Assist;
    using Why = PuzzleSession::Notice;
    const PuzzleSession::AssistStep step = session.PlayAssist();
    // The session has already decided what the button does now; each case only shows the outcome
    // or asks first.
    switch (step.what) {
        case Assist::SolveTicket:
            CheckSolveTicket();
            return;
        case Assist::Notice:
            if (step.notice == Why::Solved) {
                Notice(tr("The puzzle has been solved,\nso no hints are necessary."));
            } else if (step.notice == Why::Clash) {
                Notice(tr("The puzzle has conflicting numbers which need removing before you can get hints."));
            } else {
                Notice(tr(NO_SOLUTION_MSG));
            }
            return;
        case Assist::NoHintPoints:
            NoHintPoints();
            return;
        case Assist::GiveHint:
            GiveHint();
            return;
        case Assist::AskHint: {
            const int hintLevel = session.hintLevel;
            // hintLevel is how far the present hint has come: 1 asks about what to look for, 2
            // about the number, and any other value starts a new hint with where to look.
            const QString question = hintLevel == 1   ? tr("Do you want to spend\nanother Hint Point to\nknow what to look for?")
                                     : hintLevel == 2 ? tr("Do you want to spend\none more Hint Point to\nreveal the number?")
                                                      : tr("Do you want to spend\na Hint Point for a hint\nof where to look?");
            // The hint is given only once the player says yes, and the box also shows its ask
            // option.
            if (MessageBoxController* box = AskYesNo(question, "GiveHint")) box->ShowAskOption();
            return;
        }
        case Assist::BoardCheck:
            ShowFinding(step);
            return;
    }
}

void PuzzleController::ShowFinding(const PuzzleSession::AssistStep& step) {
    UpdateDisplay(false);
    // Read without a test: this method is for BoardCheck steps, which must carry a finding.
    const BoardCheck::Finding& found = *step.finding;
    const QString words = found.kind == BoardCheck::Kind::WrongNotes
                              ? tr("The notes in this cell leave out\nthe digit that belongs here.")
                              : tr("This %1 does not fit the solution.").arg(found.digit);
    MessageBoxController* box = GameManagerController::ShowMessage(words);
    if (!box) return;
    box->SetMsgObj(this);
    // The button's words follow what the repair does: stepping back to before the mistake, or
    // taking just this entry out.
    box->AddButton(found.Undoes() ? tr("Undo to before it") : tr("Remove it"), Text("FixFinding"), false);
    box->SetClose(tr("Close"), QString());
    // The marked cell stays in sight: the box sits at the other end of the screen, or beside the
    // grid where the window is wider than tall (a full-height grid has no free end).
    const bool topHalf = found.cell / 9 <= 4;
    // Rows 0 to 4 count as the top half, so cell 44 in the middle row puts the box at the bottom,
    // and cell 45 puts it at the top.
    box->SetBoxAnchor(topHalf ? MessageBoxController::BOX_BOTTOM : MessageBoxController::BOX_TOP);
    box->SetBeside(cellParent);
}

void PuzzleController::FixFinding() {
    if (!puzzle) return;
    // The finding is not passed along, since the box calls by name only; the session keeps it from
    // the check.
    Show(session.FixFinding());
}

void PuzzleController::NoHintPoints() {
    const PuzzleSession::AdvertWait wait = session.HintAdvertWait(UnixTime::CurrentTimeSecs());
    // An advert is offered when the session allows one now; otherwise the notice gives the time
    // left.
    if (wait.offer) {
        AskYesNo(tr("You have no hint points left.\n\nWatch a complete advert\nto earn %1 hint points?")
                     .arg(AdManager::AD_HINT_POINTS),
                 "HintAdvert");
        return;
    }
    // The session picks the unit along with the amount, so the number is shown as it comes.
    const QString amount = wait.minutes ? tr("%1 minutes").arg(wait.amount) : tr("%1 seconds").arg(wait.amount);
    Notice(tr("You have no hint points left.\n\nIn about %1 you can watch an advert for points.").arg(amount));
}

void PuzzleController::GiveHint() {
    if (!puzzle) return;
    const PuzzleSession::HintStep step = session.TakeHint();
    // Ends before the counter is refreshed, with the notice that no valid solution exists.
    if (!step.given) {
        Notice(tr(NO_SOLUTION_MSG));
        return;
    }
    RefreshCount();
    // Levels 1 and 3 change the grid and go through Show; level 2 explains in a message box and
    // redraws only when the selection moved to the hint. With no hint step to explain, the
    // session's own message is used.
    switch (step.level) {
        case 1:
            Show(step.shown);
            return;
        case 2:
            if (step.selectHint) UpdateDisplay(false);
            // On a portrait screen the explanation sits low, over the keypad, so that the lit
            // cell and its groups stay in sight.
            if (MessageBoxController* box = GameManagerController::ShowMessage(
                    step.hint ? StepTexts::Hint(step.hint->reason, step.hint->extra) : Text(step.message));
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
    // The session judges the result and the time; only added points change the counter, so only
    // that case refreshes it.
    switch (session.RewardAd(result, UnixTime::CurrentTimeSecs())) {
        case PuzzleSession::Reward::Skipped:
            Notice(tr("Advert skipped and not watched"));
            return;
        case PuzzleSession::Reward::Points:
            Notice(tr("Added %1 more Hint Points").arg(AdManager::AD_HINT_POINTS));
            RefreshCount();
            return;
        case PuzzleSession::Reward::Nothing:
            return;
    }
}

void PuzzleController::CheckSolveTicket() {
    if (!puzzle) return;
    // Solves at once, refuses for want of tickets, or asks first; yes then calls ShowSolve
    // directly, without coming through here again.
    switch (session.CheckSolveTicket()) {
        case PuzzleSession::Ticket::Solve:
            ShowSolve();
            return;
        case PuzzleSession::Ticket::NoTickets:
            Notice(tr("You have no solve tickets.\nDaily Sudokus can give\nsolve tickets as rewards."));
            return;
        case PuzzleSession::Ticket::Ask:
            AskYesNo(tr("Do you want to\nspend a solve ticket?"), "ShowSolve");
            return;
    }
}

void PuzzleController::ShowSolve() {
    // Nothing is redrawn when the session did not solve. Otherwise the hint counter, status, name
    // and all digits are refreshed, since solving may touch each of them.
    if (!session.Solve()) return;
    RefreshCount();
    ShowStatus();
    ShowPuzzleId();
    UpdateDisplay(true);
}

// ---- Custom puzzle editing ------------------------------------------------------------------------

bool PuzzleController::SlotDialogOpen() const { return slotInput && !slotInput->IsDestroyed(); }

SlotInputController* PuzzleController::SlotInput() const { return SlotDialogOpen() ? slotInput.data() : nullptr; }

void PuzzleController::EditAssist() {
    switch (session.EditAssist()) {
        case PuzzleSession::EditStep::NotUnique:
            Notice(tr("You can only do that for a puzzle with a single solution."));
            return;
        case PuzzleSession::EditStep::ChooseSlot:
            // The chosen number comes back through EditCheckSave, called by name. Without a dialog
            // there is nothing to mark.
            slotInput = GameManagerController::ShowSlotInput(
                tr("Enter the number of the custom puzzle you wish to overwrite."), this, Text("EditCheckSave"));
            if (!slotInput) return;
            for (int slot = 1; slot <= SlotInputController::NUM_SLOTS; ++slot) {
                // Marks the free slots, so the player sees which numbers would overwrite nothing.
                if (!PuzzleSession::CustomSlotTaken(slot)) slotInput->EmptySlot(slot);
            }
            return;
        case PuzzleSession::EditStep::SolveTicket:
            CheckSolveTicket();
            return;
        case PuzzleSession::EditStep::Nothing:
            return;
    }
}

void PuzzleController::EditCheckSave(int saveNum) {
    switch (session.ChooseSlot(saveNum)) {
        case PuzzleSession::SlotChoice::Save:
            EditSave();
            return;
        case PuzzleSession::SlotChoice::AskOverwrite:
            // EditSave gets no number from the box; the session remembers the slot from ChooseSlot
            // above.
            AskYesNo(tr("Overwrite exist custom puzzle %1 ?").arg(saveNum), "EditSave");
            return;
        case PuzzleSession::SlotChoice::Nothing:
            return;
    }
}

void PuzzleController::EditSave() {
    // If the save fails, the player stays on this screen with the puzzle as it is.
    if (!session.SaveCustom()) return;
    SetEditIcons();
    LoadMainMenu();
}
