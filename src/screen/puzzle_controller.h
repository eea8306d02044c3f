#pragma once

// routine.h first: moc cannot read <coroutine> when it opens a Q_OBJECT header.
#include "platform/routine.h"
#include "platform/view.h"

#include "model/puzzle.h"
#include "screen/cell_controller.h"
#include "screen/keypad_controller.h"
#include "screen/toolbar_controller.h"
#include "session/puzzle_session.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QQmlListProperty>
#include <QUrl>

#include <array>
#include <optional>

class MessageBoxController;
class ReviewController;
class QQmlComponent;
class QQmlEngine;
class SlotInputController;

// The puzzle screen: plays, types in or shows one puzzle. Owns the 81 cell views, the keypad and
// the toolbar of the current layout and the play session (the puzzle, the screen's state and the
// rules of play), shows what the session's changes leave to show, and runs the timer, the
// autosave and the win sequence.
//
// The scene file declares it and hands it its views and templates:
//     PuzzleController {
//         gameArea: …; puzzleArea: …; cellParent: …; pausedLabel: …; backImage: …
//         cellTemplate: Component { Cell {} }
//         toolbarList: [ … four toolbar templates, one per layout … ]
//         keypadList: [ … four keypad templates … ]
//     }
class PuzzleController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* gameArea MEMBER gameArea NOTIFY viewsChanged)
    Q_PROPERTY(View* puzzleArea MEMBER puzzleArea NOTIFY viewsChanged)
    Q_PROPERTY(View* backImage MEMBER backImage NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* cellParent MEMBER cellParent NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* pausedLabel MEMBER pausedLabel NOTIFY viewsChanged)
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER cellTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* dailyRewardTemplate MEMBER dailyRewardTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* reviewTemplate MEMBER reviewTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> toolbarList READ ToolbarList NOTIFY templatesChanged)
    Q_PROPERTY(QQmlListProperty<QQmlComponent> keypadList READ KeypadList NOTIFY templatesChanged)
    Q_PROPERTY(QList<QUrl> editSprites MEMBER editSprites NOTIFY picturesChanged)
    // The table textures and effect pictures, from the one catalogue (TablePictures).
    Q_PROPERTY(QList<QUrl> tableSprites READ TableSprites CONSTANT)
    Q_PROPERTY(QList<QUrl> effectSprites READ EffectSprites CONSTANT)
    // What the background shows: the table colour under a tiled or stretched picture.
    Q_PROPERTY(QColor tableColor READ TableColor NOTIFY backgroundChanged)
    Q_PROPERTY(QUrl backPicture READ BackPicture NOTIFY backgroundChanged)
    Q_PROPERTY(bool backTiled READ BackTiled NOTIFY backgroundChanged)
    // The board's colour between the cells: the lines of the cells style.
    Q_PROPERTY(QColor lineColor READ LineColor NOTIFY backgroundChanged)
    Q_PROPERTY(Layout layout READ GetLayout NOTIFY layoutChanged)

public:
    enum class Layout { None = 0, RightLand = 1, LeftLand = 2, RightPort = 3, LeftPort = 4 };
    Q_ENUM(Layout)

    static constexpr int NUM_CELLS = 81;
    static constexpr double TIMER_STEP = 1.0;
    static constexpr double AUTOSAVE_STEP = 3.0;
    // The win animation hides and shows the cells in groups of three, a step apart.
    static constexpr double WIN_ANIM_STEP = 0.05;
    static constexpr int WIN_ANIM_GROUP = 3;
    static constexpr double WIN_MESSAGE_DELAY = 0.7;
    static constexpr double ASK_NEXT_DELAY = 1.0;

    // Names of the timed routines.
    static constexpr const char* COUNT_TIME = "CountTime";
    static constexpr const char* AUTO_SAVE = "AutoSave";
    static constexpr const char* JUST_SOLVED = "JustSolved";
    static constexpr const char* DELAY_ASK_NEXT = "DelayAskNext";

    explicit PuzzleController(QQuickItem* parent = nullptr);

    // Asks the scene manager to make, while the window idles, the views the screen borrows: its
    // cells and the toolbar and keypad of the window's layout, so that its first opening finds
    // them made.
    static void PrepareViewsAhead(QQmlEngine& engine);
    static QList<QUrl> TableSprites();
    static QList<QUrl> EffectSprites();
    ~PuzzleController() override;

    QColor TableColor() const { return tableColor; }
    QUrl BackPicture() const { return backPicture; }
    bool BackTiled() const { return backTiled; }
    QColor LineColor() const { return lineColor; }
    Layout GetLayout() const { return layout; }

    // Notifications from the screen's views and answers of its dialogs.
    Q_INVOKABLE void CellSelected(int cell);
    Q_INVOKABLE void KeyPressed(int keyNum);
    Q_INVOKABLE void ToolClicked(int toolId);
    Q_INVOKABLE void PauseChanged();
    Q_INVOKABLE void SettingsChanged();
    Q_INVOKABLE void UpdateDailyHints();
    Q_INVOKABLE void NextGame();
    Q_INVOKABLE void NewGame();
    Q_INVOKABLE void ClearPuzzle();
    Q_INVOKABLE void AfterWin();
    // The review of the solved puzzle's logical path; on closing it the question of another
    // puzzle comes back.
    Q_INVOKABLE void ShowReview();
    Q_INVOKABLE void ReviewClosed();
    // The hint ladder, the advert for hint points and the solution.
    Q_INVOKABLE void GiveHint();
    Q_INVOKABLE void HintAdvert();
    // The answer to the board check: undo to before the wrong digit, or remove it.
    Q_INVOKABLE void FixFinding();
    Q_INVOKABLE void RewardAdResult(int result);
    Q_INVOKABLE void CheckSolveTicket();
    Q_INVOKABLE void ShowSolve();
    // Saving a typed-in puzzle into a custom slot.
    Q_INVOKABLE void EditCheckSave(int saveNum);
    Q_INVOKABLE void EditSave();

    // Background, layout, toolbar and keypad for the screen's shape and the options.
    void CheckLayout();
    // The layout for the window's shape and the player's hand.
    static Layout LayoutForWindow();
    static QString ToolbarKey(Layout layout);
    static QString KeypadKey(Layout layout);
    // Pushes state, digits (when `updateDigits`) and highlights into the cells, then refreshes
    // the keypad and the toolbar.
    void UpdateDisplay(bool updateDigits);
    void CalcHighlights();
    // Marks the puzzle started on the player's first entry or hint.
    void CheckStarted();
    // Resumes the stored puzzle when the menu asked for it.
    void LoadGame();
    void ShowDailyReward();
    // The question of another puzzle of the same kind, shown after a delay.
    void AskNext();
    // The review on screen, or nullptr.
    ReviewController* Review() const;

    // What the screen holds, for the hint flows, custom editing and tests.
    Puzzle* CurrentPuzzle() { return puzzle ? &*puzzle : nullptr; }
    int Selected() const { return selected; }
    int ShowDigit() const { return showDigit; }
    CellController::Highlight CellHighlight(int cell) const { return highlights.at(cell); }
    CellController* CellView(int cell) const { return cellViews.at(cell); }
    KeypadController* Keypad() const { return keypad; }
    ToolbarController* Toolbar() const { return toolbar; }
    bool NeedSave() const { return needSave; }
    bool CanClear() const { return canClear; }
    bool CanUndo() const { return canUndo; }
    bool GiveDailyReward() const { return session.owesWheel; }
    int HintLevel() const { return session.hintLevel; }
    PuzzleSession& Session() { return session; }
    // The open slot dialog, or nullptr.
    SlotInputController* SlotInput() const;
    // Where a passing notice (an achievement banner) hides no control, in the window's
    // coordinates: the band between the toolbar and the grid in portrait; in landscape, where
    // the toolbar and the keypad flank a grid of the full height, the grid's top quarter (the
    // notice takes no taps). Empty before the layout is made.
    Q_INVOKABLE QRectF NoticeBand() const;

signals:
    void viewsChanged();
    void templatesChanged();
    void picturesChanged();
    void backgroundChanged();
    void layoutChanged();

protected:
    void Start() override;
    // The keyboard: arrows (and Home, End) move the selection, the back key does what Exit does.
    void Update() override;
    void OnRectSizeChanged() override;

private:
    QQmlListProperty<QQmlComponent> ToolbarList();
    QQmlListProperty<QQmlComponent> KeypadList();

    void InitCells();
    void SetBackground();
    void SetEditIcons();
    // Stops the timer and starts it again: only one ever runs.
    void StartTimer();
    void StopTimer();
    // The timer runs only while a puzzle is played (not typed in, not shown solved).
    static bool IsPlay() { return PuzzleSession::IsPlay(); }
    void ShowStatus();
    void ShowPuzzleId();
    // The puzzle has just been solved by the player: status, timer and win sequence.
    void OnSolved();
    // A new or cleared puzzle ends the win sequence of the last one: its cells show again, its
    // messages stay away.
    void EndWinSequence();
    // Moves the selection along its row (`step` ±1 column) or column (±9), wrapping at the edges
    // and passing over cells that cannot be selected; from no selection, to the first cell that can.
    void MoveSelection(int step);
    bool WheelOpen() const;
    bool SlotDialogOpen() const;
    // A question with "Yes" answering `yesMethod` and a "No" that only closes; the box, or null.
    MessageBoxController* AskYesNo(const QString& msg, const char* yesMethod);

    Routine CountTime();
    Routine AutoSave();

    Routine JustSolved();
    Routine DelayAskNext();

    // The Assist tool in play and in edit mode.
    void PlayAssist();
    void EditAssist();
    // Shows what a change of the session leaves to show.
    void Show(const PuzzleSession::Shown& shown);
    // A plain notice.
    void Notice(const QString& msg);
    // A cell selected from the keyboard (not a tap: no digit is placed).
    void SelectCell(int cell);
    // The board check's finding, with the answer that puts it right.
    void ShowFinding(const PuzzleSession::AssistStep& step);
    // No hint points: the advert offer once the wait is over, else how long it still is.
    void NoHintPoints();
    // The toolbar's count of hint points or solve tickets.
    void RefreshCount();

    QPointer<QQuickItem> gameArea;
    QPointer<View> puzzleArea;
    QPointer<View> backImage;
    QPointer<QQuickItem> cellParent;
    QPointer<QQuickItem> pausedLabel;
    QList<QQmlComponent*> toolbarList;
    QList<QQmlComponent*> keypadList;
    QList<QUrl> editSprites;
    QQmlComponent* cellTemplate = nullptr;
    QQmlComponent* dailyRewardTemplate = nullptr;
    QQmlComponent* reviewTemplate = nullptr;

    QColor tableColor;
    QColor lineColor;
    QUrl backPicture;
    bool backTiled = true;

    Layout layout = Layout::None;
    QPointer<ToolbarController> toolbar;
    QPointer<KeypadController> keypad;
    std::array<CellController*, NUM_CELLS> cellViews{};
    std::array<CellController::Highlight, NUM_CELLS> highlights{};
    PuzzleSession session;
    // The session's state under the names the screen's drawing uses.
    std::optional<Puzzle>& puzzle = session.puzzle;
    int& selected = session.selected;
    int& showDigit = session.showDigit;
    bool& needSave = session.needSave;
    QPointer<SlotInputController> slotInput;
    // Whether this screen installed GameManager::pendingSaver.
    bool savesPending = false;
    bool canClear = false;
    bool canUndo = false;
    QPointer<QQuickItem> dailyReward;
    // The question after a win, shown again after a short delay.
    QPointer<MessageBoxController> askNext;
    QPointer<ReviewController> review;
};
