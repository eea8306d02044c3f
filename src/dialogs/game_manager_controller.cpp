/*
 * Runs the game's one live controller, which registers itself in GameManager::inst so that static
 * calls can find it and build dialogs and panels from its templates. Awake claims that
 * registration and loads the state; Start then launches the notices that are already pending. The
 * message notices are named routines that wait a frame, show a box under the top-most canvas and
 * update their GameManager flag only once the box exists, so a failed attempt leaves the notice
 * pending. Panels are remembered in static weak pointers, from which IsPaused and DialogShowing
 * judge what is on screen.
 */
#include "game_manager_controller.h"

#include "model/game_options.h"
#include "model/puzzle.h"
#include "model/puzzle_code.h"
#include "platform/analytics.h"
#include "platform/android_bridge.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "progress/achievements.h"
#include "services/ad_manager.h"
#include "services/social_api.h"
#include "services/privacy_region.h"
#include "dialogs/ach_banner.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/number_input_controller.h"
#include "dialogs/paste_input_controller.h"
#include "dialogs/share_panel_controller.h"
#include "dialogs/slot_input_controller.h"
#include "dialogs/ui_utils.h"

#include <QGuiApplication>
#include <QUrl>

#include <stdexcept>
#include <string>

const std::array<std::pair<const char*, const char*>, 1> GameManagerController::APP_STORE_PATHS = {{
    {"app.numerella.sudoku", "numerella-sudoku/id6450000001"},
}};

namespace {

// Whether the player is treated under European privacy rules.
bool TreatAsEU() { return PrivacyRegion::TreatAsEU(System::RegionCode().toStdString()); }

// Whether banner adverts are wanted.
void SetShowBanners(bool show) { AdManager::SetShowBanners(show); }

// The review prompt of the stand-in review service.
constexpr const char* REVIEW_PROMPT = QT_TRANSLATE_NOOP(
    "GameManagerController", "<b>Enjoying Numerella?</b>\nA rating on Google Play helps other players find it.");
// How often the review flow checks whether the player has answered.
constexpr double REVIEW_POLL_SECONDS = 0.2;

// A view that exists and has not been destroyed.
bool Exists(const QQuickItem* item) {
    const auto* view = qobject_cast<const View*>(item);
    // A destroyed View can still be reached through its pointer, so its own mark is tested too. An
    // item that is no View exists as long as the pointer is not null.
    return item && !(view && view->IsDestroyed());
}

// For a Qt Quick item isVisible is the effective visibility, so a panel inside a hidden parent
// does not count as showing.
bool IsShowing(const QQuickItem* item) { return Exists(item) && item->isVisible(); }

// A dialog of type T from `viewTemplate` of the live instance under the top-most canvas; none
// without a live instance or a canvas.
template <class T>
T* MakeDialog(QQmlComponent* GameManagerController::*viewTemplate) {
    // The template comes as a pointer to a member, so it is read only after the live instance is
    // known to exist.
    GameManagerController* live = GameManagerController::Live();
    QQuickItem* canvas = UIUtils::FindCanvas();
    if (!live || !canvas) return nullptr;
    return View::InstantiateAs<T>(live->*viewTemplate, canvas);
}

// A panel from `viewTemplate` under the top-most canvas (or, without one, in the scene) at
// scale 1; none when the template is missing or unusable.
QQuickItem* MakePanel(QQmlComponent* viewTemplate) {
    if (!viewTemplate) return nullptr;
    // A failed creation passes through as null, and an item that is no View keeps the scale it
    // came with.
    QQuickItem* item = View::Instantiate(viewTemplate, UIUtils::FindCanvas());
    if (auto* view = qobject_cast<View*>(item)) view->SetLocalScale(1.0);
    return item;
}

// Among siblings of equal z the last one is painted on top, so the item is stacked after the
// present last. It is left alone when it is already last, because an item cannot be stacked after
// itself.
void BringToFront(QQuickItem* item) {
    QQuickItem* parent = item->parentItem();
    if (!parent) return;
    const QList<QQuickItem*> siblings = parent->childItems();
    if (!siblings.isEmpty() && siblings.last() != item) item->stackAfter(siblings.last());
}

QString Encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// A path from the table is returned unencoded, because encoding would turn its slash into %2F. An
// id that is not in the table is percent-encoded like the ids of the other stores.
QString AppStorePath(const QString& storeId) {
    for (const auto& [packageName, path] : GameManagerController::APP_STORE_PATHS) {
        if (storeId == QLatin1String(packageName)) return QString::fromLatin1(path);
    }
    return Encoded(storeId);
}

QString StoreLink(SocialAPI::Platform platform, const QString& storeId) {
    switch (platform) {
        case SocialAPI::Platform::Google:
            return QLatin1String(GameManagerController::GOOGLE_STORE_LINK) + Encoded(storeId);
        case SocialAPI::Platform::Amazon:
            return QLatin1String(GameManagerController::AMAZON_STORE_LINK) + Encoded(storeId);
        case SocialAPI::Platform::IOS:
            return QLatin1String(GameManagerController::APPLE_STORE_LINK) + AppStorePath(storeId);
        default:
            return QLatin1String(GameManagerController::WEB_STORE_LINK) + Encoded(storeId);
    }
}

}  // namespace

GameManagerController::GameManagerController(QQuickItem* parent) : View(parent) {}

GameManagerController::~GameManagerController() {
    // A second instance that removed itself in Awake also ends here, and it must not clear the
    // registration of the one that stays.
    if (GameManager::inst == this) GameManager::inst = nullptr;
}

GameManagerController* GameManagerController::Live() {
    // Gives null both when nothing is registered and when the registered instance is of another
    // type, so callers must test the result.
    return dynamic_cast<GameManagerController*>(GameManager::inst);
}

void GameManagerController::Awake() {
    // Returning here keeps a second instance from loading the state again and from connecting
    // another application state handler.
    if (GameManager::inst && GameManager::inst != this) {
        View::Destroy(this);
        return;
    }
    // Registered before the state is loaded, so that Live() already answers while LoadState runs.
    GameManager::inst = this;
    if (SceneManager* scenes = SceneManager::Instance()) scenes->KeepAcrossScenes(this);
    GameOptions::Sync();
    GameManager::LoadState();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The device's rotation setting may change while the game is in the background, so it is
        // read again each time the application becomes active. Passing this as the context ends
        // the connection together with the controller.
        connect(app, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) SetAutoRotation();
        });
    }
}

void GameManagerController::Start() {
    Analytics::SetCollectionEnabled(!TreatAsEU());
    SetShowBanners(true);
    // Achievements earned before the live instance existed are still announced.
    if (Achievements::bannerQueue && !IsRoutineRunning("ShowAchBanners")) StartAchBanners();
    // These conditions may have arisen before there was an instance to run a routine, so their
    // flags are checked once here.
    if (GameManager::saveFailing) StartSaveRetries();
    if (GameManager::keptAsideNoticePending) StartKeptAsideNotice();
    GameManager::NoteMovedAside();
    if (!GameManager::movedAsideCopy.empty()) StartMovedAsideNotice();
}

void GameManagerController::StartAchBanners() { StartRoutine("ShowAchBanners", ShowAchBanners()); }

void GameManagerController::StartSaveRetries() {
    // One loop of retries at a time; a failure inside it must not restart it.
    if (!IsRoutineRunning("RetrySaves")) StartRoutine("RetrySaves", RetrySaves());
}

// A request made while the routine still waits for its frame is dropped, as the running one shows
// the same notice.
void GameManagerController::StartKeptAsideNotice() {
    if (!IsRoutineRunning("ShowKeptAside")) StartRoutine("ShowKeptAside", ShowKeptAside());
}

void GameManagerController::StartMovedAsideNotice() {
    if (!IsRoutineRunning("ShowMovedAside")) StartRoutine("ShowMovedAside", ShowMovedAside());
}

void GameManagerController::StartReview() { StartRoutine("ShowReviewAsync", ShowReviewAsync()); }

// ---- scenes ----

void GameManagerController::LoadScene(const QString& sceneName) {
    if (SceneManager* scenes = SceneManager::Instance()) {
        scenes->LoadScene(sceneName);
    } else {
        Log::Warning("LoadScene " + sceneName.toStdString() + ": no window to show it in");
    }
}

// LoadScene carries nothing but a name, so the mode and level travel in GameManager's static
// fields and are set before the scene is asked for.
void GameManagerController::StartPuzzle(int level) {
    GameManager::editMode = false;
    GameManager::puzzleLevel = level;
    LoadScene(QStringLiteral("Puzzle"));
}

void GameManagerController::EditPuzzle() {
    GameManager::editMode = true;
    GameManager::puzzleLevel = 0;
    LoadScene(QStringLiteral("Puzzle"));
}

void GameManagerController::EditGivens(const Grid& givens) {
    GameManager::editMode = true;
    Puzzle puzzle(SudokuInfo::Level::None);
    // A value outside 1 to 9 becomes a blank: 12 is stored as 0, while 9 stays 9.
    for (int c = 0; c < Puzzle::NUM_CELLS; ++c) puzzle.cellValues[c] = givens[c] >= 1 && givens[c] <= 9 ? givens[c] : 0;
    // Runs before the save, so that what it works out from the new cells is stored with them.
    puzzle.SolveAgain();
    GameManager::SavePuzzle(puzzle);
    EditPuzzle();
}

// ---- dialogs and panels ----

MessageBoxController* GameManagerController::ShowMessage(const QString& msg) {
    auto* box = MakeDialog<MessageBoxController>(&GameManagerController::msgBoxTemplate);
    if (!box) return nullptr;
    // Only the latest box is remembered here, and a failed creation leaves the earlier pointer as
    // it was.
    msgBox = box;
    box->SetMessage(msg);
    return box;
}

SharePanelController* GameManagerController::ShowShare() {
    const std::optional<Puzzle> puzzle = GameManager::LoadPuzzle();
    if (!puzzle) return nullptr;
    auto* panel = MakeDialog<SharePanelController>(&GameManagerController::shareTemplate);
    if (!panel) return nullptr;
    sharePanel = panel;
    // A difficulty is named only for a puzzle with exactly one solution. With numSolutions 2, for
    // example, the level becomes None and the name stays empty.
    const SudokuInfo::Level level = puzzle->clueInfo.numSolutions == 1 ? puzzle->clueInfo.level : SudokuInfo::Level::None;
    const QString levelName =
        level == SudokuInfo::Level::None ? QString() : QString::fromUtf8(SudokuInfo::levelNames[static_cast<size_t>(level)]);
    panel->SetPuzzle(PuzzleCode::GivensOf(*puzzle, GameManager::editMode), GameManager::editMode ? -1 : puzzle->seed,
                     levelName);
    // The solution is handed over only in play mode and only when it is unique, as otherwise there
    // is no single grid to give.
    if (puzzle->clueInfo.numSolutions == 1 && !GameManager::editMode) panel->SetSolution(puzzle->solution);
    return panel;
}

PasteInputController* GameManagerController::ShowPaste(QObject* msgObj) {
    auto* dialog = MakeDialog<PasteInputController>(&GameManagerController::pasteTemplate);
    if (dialog)
        dialog->SetMessage(tr("Paste or type a puzzle: its code, its reference number, or its 81 "
                              "cells with . or 0 for a blank."),
                           msgObj);
    return dialog;
}

// Unlike the message box and the share panel, the input dialogs are not kept in a static pointer,
// so IsPaused and DialogShowing do not count them.
NumberInputController* GameManagerController::ShowNumberInput(const QString& msg, QObject* msgObj,
                                                              const QString& method) {
    auto* dialog = MakeDialog<NumberInputController>(&GameManagerController::numInputTemplate);
    if (dialog) dialog->SetMessage(msg, msgObj, method);
    return dialog;
}

SlotInputController* GameManagerController::ShowSlotInput(const QString& msg, QObject* msgObj,
                                                          const QString& method) {
    auto* dialog = MakeDialog<SlotInputController>(&GameManagerController::slotInputTemplate);
    if (dialog) dialog->SetMessage(msg, msgObj, method);
    return dialog;
}

void GameManagerController::ShowSettings() {
    if (Exists(helpPanel)) View::Destroy(helpPanel);
    helpPanel = nullptr;
    // A panel that was only hidden is still there and is used again. One that went with its scene
    // reads as null, so a new one is made.
    if (!Exists(settingsPanel)) {
        GameManagerController* live = Live();
        settingsPanel = live ? MakePanel(live->settingsTemplate) : nullptr;
        if (!settingsPanel) return;
    }
    // A panel used again may lie under items added since it was made, so it is raised before it is
    // shown.
    BringToFront(settingsPanel);
    settingsPanel->setVisible(true);
}

void GameManagerController::ShowHelp() {
    GameManagerController* live = Live();
    // The pointer is replaced only when a new panel was really made.
    if (QQuickItem* panel = live ? MakePanel(live->helpTemplate) : nullptr) helpPanel = panel;
}

bool GameManagerController::DialogShowing() {
    return IsShowing(settingsPanel) || IsShowing(helpPanel) || IsShowing(msgBox) || IsShowing(sharePanel);
}

bool GameManagerController::IsPaused() {
    // Help is left out here although DialogShowing counts it, so the clock runs on under the help
    // panel. A manual pause and a full-screen advert count only here.
    return GameManager::manualPause || IsShowing(settingsPanel) || IsShowing(msgBox) || IsShowing(sharePanel) ||
           AdManager::FullScreenShowing();
}

// ---- achievement banners ----

Routine GameManagerController::ShowAchBanners() {
    // Everything earned by the same action is queued by the next frame.
    co_await NextFrame();
    // The queue and its size are read again on each pass, so an achievement added while a banner
    // shows is still announced in this run, and a queue dropped during a wait ends the loop.
    for (size_t i = 0; Achievements::bannerQueue && i < Achievements::bannerQueue->size(); ++i) {
        // The banner can go with its scene during the wait below, and the weak pointer then keeps
        // it from being destroyed again.
        QPointer<AchBanner> banner;
        try {
            if (!achBannerTemplate) throw std::runtime_error("no achievement banner template");
            banner = View::InstantiateAs<AchBanner>(achBannerTemplate, UIUtils::FindCanvas());
            if (!banner) throw std::runtime_error("the achievement banner could not be made");
            banner->SetLocalScale(1.0);
            // The same time as the wait below, so the banner's own slide out fits in before it is
            // destroyed.
            banner->SetLifetime(BANNER_SECONDS);
            banner->SetAch((*Achievements::bannerQueue)[i]);
        } catch (const std::exception& e) {
            Log::Warning(std::string("Exception: ") + e.what());
        }
        // The wait also follows a banner that could not be made, so three queued achievements take
        // about 6 seconds either way.
        co_await WaitSeconds(BANNER_SECONDS);
        if (banner) View::Destroy(banner);
    }
    Achievements::bannerQueue.reset();
}

// ---- saving ----

Routine GameManagerController::RetrySaves() {
    while (GameManager::saveFailing) {
        // A frame first: a failure met while a scene is left is told in the next scene.
        co_await NextFrame();
        if (!GameManager::saveNoticeShown) {
            if (MessageBoxController* box = ShowMessage(QString::fromUtf8(SAVE_FAILED_MESSAGE))) {
                // With no answer buttons this sets button 2, and its empty method means that a
                // press just closes the box.
                box->SetClose(QStringLiteral("OK"), QString());
                // Set only when a box was made: without a canvas the next pass, 5 seconds later,
                // tries to tell the player again.
                GameManager::saveNoticeShown = true;
            }
        }
        co_await WaitSeconds(SAVE_RETRY_SECONDS);
        // Another save may have succeeded during the wait, in which case no flush is needed and
        // the loop ends.
        if (GameManager::saveFailing) GameManager::FlushStore();
    }
    // Saving works again: a later failure is news again.
    GameManager::saveNoticeShown = false;
}

Routine GameManagerController::ShowKeptAside() {
    // A frame first: the record is read while a scene opens, and the notice belongs to it.
    co_await NextFrame();
    if (!GameManager::keptAsideNoticePending) co_return;
    if (MessageBoxController* box = ShowMessage(QString::fromUtf8(KEPT_ASIDE_MESSAGE))) {
        box->SetClose(QStringLiteral("OK"), QString());
        // Cleared only once the box exists, so that without a canvas the notice stays pending for
        // a later start of this routine.
        GameManager::keptAsideNoticePending = false;
        GameManager::keptAsideNoticeShown = true;
    }
}

Routine GameManagerController::ShowMovedAside() {
    co_await NextFrame();
    if (GameManager::movedAsideCopy.empty()) co_return;
    // The box shows markup, so the file name is escaped first. Otherwise a < or & in it would be
    // read as part of the markup.
    const QString text = QString::fromUtf8(MOVED_ASIDE_MESSAGE).arg(QString::fromStdString(GameManager::movedAsideCopy).toHtmlEscaped());
    if (MessageBoxController* box = ShowMessage(text)) {
        box->SetClose(QStringLiteral("OK"), QString());
        GameManager::movedAsideCopy.clear();
    }
}

// ---- platform services ----

void GameManagerController::SetAutoRotation() {
    const bool on = DeviceAutoRotationIsOn();
    Screen::SetAutorotate(on, on, on, on);
    Screen::SetOrientation(Screen::Orientation::AutoRotation);
}

bool GameManagerController::DeviceAutoRotationIsOn() {
    const AndroidBridge::Result<int> setting =
        AndroidBridge::Instance().GetSystemSetting(AndroidBridge::AUTO_ROTATION_SETTING);
    // An unreadable setting counts as on, so a failed query does not lock the screen's rotation.
    if (!setting.Ok()) {
        Log::Warning("Detect AutoRotation failure: " + setting.failure);
        return true;
    }
    return *setting.value == 1;
}

void GameManagerController::ShowRateMe() {
    GameManagerController* live = Live();
    if (live && SocialAPI::CheckPlatform() == SocialAPI::Platform::Google) live->StartReview();
}

// The review service of this build is an in-game prompt: its request succeeds on the next frame
// whenever there is a screen to show the prompt on, and its flow ends when the player closes it.
Routine GameManagerController::ShowReviewAsync() {
    // Tested here as well as in ShowRateMe, because StartReview is public and can be called
    // without that check.
    if (SocialAPI::CheckPlatform() != SocialAPI::Platform::Google) co_return;
    co_await NextFrame();
    if (!msgBoxTemplate || !UIUtils::FindCanvas()) co_return;  // no review information
    // Banners are switched off only after the early exits, since nothing but the last line of this
    // routine turns them on again.
    SetShowBanners(false);
    // Without a prompt the loop below ends at once and the banners return. With one, the weak
    // pointer reads as null after the box is deleted, so the loop ends within about 0.2 seconds of
    // the answer.
    QPointer<MessageBoxController> prompt = ShowMessage(tr(REVIEW_PROMPT));
    if (prompt) {
        // Neither button has a method, so pressing either one only closes the box. The answer
        // button is added first because that makes button 3 the closing one for SetClose.
        prompt->AddButton(QStringLiteral("Rate"), QString(), false);
        prompt->SetClose(QStringLiteral("Not now"), QString());
    }
    while (IsShowing(prompt)) co_await WaitSeconds(REVIEW_POLL_SECONDS);
    SetShowBanners(true);
}

void GameManagerController::ShowAppStore(const QString& storeId) {
    System::OpenUrl(StoreLink(SocialAPI::CheckPlatform(), storeId));
}
