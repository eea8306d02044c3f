/*
 * Drives the game manager's view through whole scenes offscreen and checks what a player or the
 * platform would notice: dialogs, panels, achievement banners, rotation, store links and the
 * review prompt. Most tests open the main menu, which brings the live instance, then call the
 * static operations and step frames by hand to see their effect. Scene changes and banners take
 * effect on a later frame, so checks before and after a step are both deliberate. State is
 * process-wide, so the fixture clears it on both sides of each test, and templates made from QML
 * text stand in for real panels.
 */
#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "platform/analytics.h"
#include "platform/android_bridge.h"
#include "platform/preference_store.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "progress/achievements.h"
#include "services/social_api.h"
#include "dialogs/ach_banner.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/number_input_controller.h"
#include "dialogs/slot_input_controller.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickWindow>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every process-wide value the game manager touches, as at process start; again at the end.
struct ProcessReset {
    // Running the same reset at both ends protects this test from what ran earlier and later tests
    // from this one.
    ProcessReset() { Reset(); }
    ~ProcessReset() { Reset(); }
    static void Reset() {
        ProcessState::ResetAll();
        AndroidBridge::Install(nullptr);
        System::SetLinkHandler({});
        // Collection has to be off at the start, otherwise the start-up test could not tell that
        // the menu turned it on.
        Analytics::SetCollectionEnabled(false);
    }
};

// The game offscreen on a phone with a notch and a home bar; links are captured, not opened.
class GameManagerControllerTest : public ::testing::Test {
protected:
    static constexpr double TOP_INSET = 47.0;

    // The margins are in the order left, top, right, bottom, so 47 pixels are kept free at the top
    // and 34 at the bottom.
    GameManagerControllerTest() : harness(QSize(390, 844), QMarginsF(0, TOP_INSET, 0, 34)) {
        // The handler writes into this fixture's list, so it must not stay installed beyond the
        // test; ProcessReset replaces it with an empty one.
        System::SetLinkHandler([this](const QUrl& url) {
            opened.push_back(url.toString().toStdString());
            return true;
        });
    }

    // The menu of a player who has played before (no first-run message), with the platform
    // already decided, as the menu's start leaves it.
    void OpenMainMenu() {
        // Only a zero is replaced, so a day that the test has set itself stays. This helper has to
        // return void because the ASSERT macros leave it with a plain return.
        if (GameManager::lastPlayDay == 0) GameManager::lastPlayDay = 1;
        ASSERT_TRUE(harness.OpenScene("MainMenu"));
        ASSERT_NE(GameManagerController::Live(), nullptr);
        // Warnings from loading the scene are dropped, so later checks see just those caused by
        // the test's own steps.
        harness.ClearWarnings();
    }

    std::string SceneName() const { return harness.ActiveScene()->SceneName().toStdString(); }

    // The search is recursive from the window's content item, so it also finds an instance that is
    // not a root view of the scene.
    int Instances() const {
        return static_cast<int>(harness.Window()->contentItem()->findChildren<GameManagerController*>().size());
    }

    // The banners in the window now.
    QList<AchBanner*> Banners() const { return harness.Window()->contentItem()->findChildren<AchBanner*>(); }

    // A template made from QML text in the game's module.
    QQmlComponent* Template(const char* qml) {
        // The fixture owns each component and hands out a plain pointer. The components sit behind
        // unique_ptr, so a growing vector does not move them and pointers given to the game
        // manager stay valid.
        templates.push_back(std::make_unique<QQmlComponent>(&harness.GetApp().Engine()));
        // The two imports are put in front of the text, so callers pass just the root object, and
        // line numbers in QML errors are two higher than in their text.
        templates.back()->setData(QByteArray("import QtQuick\nimport Numerella\n") + qml, QUrl());
        EXPECT_TRUE(templates.back()->isReady()) << templates.back()->errorString().toStdString();
        return templates.back().get();
    }

    // Member order matters here: reset is constructed before the harness and destroyed after it,
    // so the app starts from cleared state and the last reset runs when the app is gone. The
    // templates come after the harness because they use its engine and must be destroyed first.
    ProcessReset reset;
    AppHarness harness;
    std::vector<std::string> opened;
    std::vector<std::unique_ptr<QQmlComponent>> templates;
};

// Goes from the menu to the puzzle and back. The guarded pointer would turn null if the first
// instance were destroyed, so it proves that the same object lives through both changes.
TEST_F(GameManagerControllerTest, OneInstanceSurvivesSceneChangesAndASecondRemovesItself) {
    OpenMainMenu();
    QPointer<GameManagerController> first = GameManagerController::Live();
    EXPECT_EQ(GameManager::inst, first.data());
    // The instance is not among the scene's root views, which fits with its surviving when that
    // scene is unloaded.
    EXPECT_FALSE(harness.ActiveScene()->RootViews().contains(first.data()));

    GameManagerController::LoadScene("Puzzle");
    harness.Frame();
    ASSERT_EQ(SceneName(), "Puzzle");
    ASSERT_TRUE(first);

    // The menu again brings a second instance, which goes at once.
    GameManagerController::LoadScene("MainMenu");
    harness.Frame();
    ASSERT_EQ(SceneName(), "MainMenu");
    EXPECT_TRUE(first);
    EXPECT_EQ(GameManagerController::Live(), first.data());
    EXPECT_EQ(Instances(), 1);

    // Its templates still work in later scenes: they outlive the scene that declared them.
    MessageBoxController* box = GameManagerController::ShowMessage("Still here");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Message().toStdString(), "Still here");
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

TEST_F(GameManagerControllerTest, StartUpReadsTheOptionsAndTheStateThenTurnsOnAnalytics) {
    PreferenceStore::Instance().SetInt(GameOptions::OPT_RIGHT_HANDED, 0);
    PreferenceStore::Instance().SetInt(GameOptions::OPT_SHOW_TIMER, 0);
    GameManager::hintPoints = 17;
    GameManager::solveTickets = 3;
    GameManager::SaveState();
    // The day is read after saving, so whatever value the save left behind is the one expected
    // back.
    const int32_t savedDay = GameManager::lastPlayDay;
    // This plays the part of a restart: the values in memory go back to their defaults, while the
    // stored preferences remain and can be read again.
    ProcessState::ResetAll();
    ASSERT_EQ(GameManager::hintPoints, 0);

    OpenMainMenu();
    EXPECT_FALSE(GameOptions::rightHanded);
    EXPECT_FALSE(GameOptions::showTimer);
    // This test stores nothing for this option, so the check is on its default, unlike the two
    // options above that were stored as 0.
    EXPECT_TRUE(GameOptions::highlightClash);
    EXPECT_EQ(GameManager::hintPoints, 17);
    EXPECT_EQ(GameManager::solveTickets, 3);
    EXPECT_EQ(GameManager::lastPlayDay, savedDay);
    EXPECT_TRUE(Analytics::IsCollectionEnabled());

    // A second instance reads nothing again: what the run changed stays.
    GameManager::hintPoints = 5;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    // The saved state holds 17 from earlier in the test and 5 was set in memory alone, so a second
    // load would show up as 17.
    EXPECT_EQ(GameManager::hintPoints, 5);
}

TEST_F(GameManagerControllerTest, DialogsNeedACanvasAndTheLiveInstance) {
    // No instance: the puzzle scene alone has a canvas but no game manager.
    ASSERT_TRUE(harness.OpenScene("Puzzle"));
    EXPECT_EQ(GameManagerController::ShowMessage("No manager"), nullptr);

    OpenMainMenu();
    auto* target = new View(harness.ActiveScene());
    NumberInputController* number = GameManagerController::ShowNumberInput("Puzzle number?", target, "PuzzleChosen");
    ASSERT_NE(number, nullptr);
    // The number dialog is held to the start of its text alone, while the slot dialog and the
    // message box must show theirs unchanged.
    EXPECT_TRUE(number->Message().startsWith("Puzzle number?")) << number->Message().toStdString();
    EXPECT_EQ(number->MsgObj(), target);
    SlotInputController* slot = GameManagerController::ShowSlotInput("Which slot?", target, "SlotChosen");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Message().toStdString(), "Which slot?");
    MessageBoxController* box = GameManagerController::ShowMessage("Hello");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GameManagerController::msgBox, box);
    EXPECT_EQ(box->parentItem(), harness.Find("Canvas"));

    // Without a canvas nothing is made, and the last message box stays what it was.
    View::Destroy(harness.Find("Canvas"));
    // The canvas has to be gone before the next three calls, since finding none is what makes each
    // return nullptr.
    harness.Settle();
    EXPECT_EQ(GameManagerController::ShowMessage("Nowhere"), nullptr);
    EXPECT_EQ(GameManagerController::ShowNumberInput("Nowhere", target, "PuzzleChosen"), nullptr);
    EXPECT_EQ(GameManagerController::ShowSlotInput("Nowhere", target, "SlotChosen"), nullptr);
    EXPECT_EQ(GameManagerController::msgBox, nullptr);  // it went with its canvas
}

TEST_F(GameManagerControllerTest, IsPausedWhileAMessageBoxOrTheSettingsShow) {
    OpenMainMenu();
    EXPECT_FALSE(GameManagerController::IsPaused());
    QPointer<MessageBoxController> box = GameManagerController::ShowMessage("A notice");
    ASSERT_TRUE(box);
    EXPECT_TRUE(GameManagerController::IsPaused());
    // Button 2 closes a plain message, and the pause has ended once a frame has passed.
    box->ButtonPressed(2);
    harness.Frame();
    EXPECT_FALSE(GameManagerController::IsPaused());

    // A manual pause counts by itself, with no dialog or panel on screen.
    GameManager::manualPause = true;
    EXPECT_TRUE(GameManagerController::IsPaused());
    GameManager::manualPause = false;

    GameManagerController::Live()->settingsTemplate = Template("View { objectName: 'Settings' }");
    GameManagerController::ShowSettings();
    ASSERT_TRUE(GameManagerController::settingsPanel);
    EXPECT_TRUE(GameManagerController::IsPaused());
    // The panel is hidden but still exists, so this shows that the pause depends on its being
    // visible.
    GameManagerController::settingsPanel->setVisible(false);
    EXPECT_FALSE(GameManagerController::IsPaused());
}

TEST_F(GameManagerControllerTest, SettingsAreMadeOnceAndBroughtBackAndCloseTheHelp) {
    OpenMainMenu();
    // Without their templates asking for the panels does nothing.
    GameManagerController* live = GameManagerController::Live();
    // The templates from the scene are taken away first, so the test covers the empty case and
    // then continues with bare panels of its own.
    live->settingsTemplate = nullptr;
    live->helpTemplate = nullptr;
    GameManagerController::ShowSettings();
    GameManagerController::ShowHelp();
    EXPECT_EQ(GameManagerController::settingsPanel, nullptr);
    EXPECT_EQ(GameManagerController::helpPanel, nullptr);

    live->settingsTemplate = Template("View { objectName: 'Settings' }");
    live->helpTemplate = Template("View { objectName: 'Help' }");
    GameManagerController::ShowSettings();
    QPointer<QQuickItem> settings = GameManagerController::settingsPanel;
    ASSERT_TRUE(settings);
    QQuickItem* canvas = harness.Find("Canvas");
    EXPECT_EQ(settings->parentItem(), canvas);
    // Hiding the panel makes the later request prove that it comes back visible and not merely
    // that it exists.
    settings->setVisible(false);

    GameManagerController::ShowHelp();
    QPointer<QQuickItem> help = GameManagerController::helpPanel;
    ASSERT_TRUE(help);
    // Qt Quick paints later siblings over earlier ones of equal z, so the last child is the panel
    // in front.
    EXPECT_EQ(canvas->childItems().last(), help.data());

    // The same panel comes back in front and visible; the help panel goes.
    GameManagerController::ShowSettings();
    harness.Settle();
    EXPECT_EQ(GameManagerController::settingsPanel, settings.data());
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(canvas->childItems().last(), settings.data());
    EXPECT_FALSE(help);

    // After a scene change the panel is made anew in the new scene.
    GameManagerController::LoadScene("Puzzle");
    harness.Frame();
    EXPECT_FALSE(settings);
    // The template set earlier in this test still serves in the new scene, because the instance
    // holding it lived through the change.
    GameManagerController::ShowSettings();
    ASSERT_TRUE(GameManagerController::settingsPanel);
    EXPECT_EQ(GameManagerController::settingsPanel->parentItem(), harness.Find("Canvas"));
}

TEST_F(GameManagerControllerTest, StartPuzzleAndEditPuzzleOpenThePuzzleScene) {
    OpenMainMenu();
    // Edit mode is switched on beforehand so that starting a puzzle has to switch it off.
    GameManager::editMode = true;
    GameManagerController::StartPuzzle(3);
    EXPECT_EQ(SceneName(), "MainMenu");  // after this frame
    harness.Frame();
    EXPECT_EQ(SceneName(), "Puzzle");
    EXPECT_FALSE(GameManager::editMode);
    EXPECT_EQ(GameManager::puzzleLevel, 3);

    GameManagerController::LoadScene("MainMenu");
    harness.Frame();
    GameManagerController::EditPuzzle();
    harness.Frame();
    EXPECT_EQ(SceneName(), "Puzzle");
    EXPECT_TRUE(GameManager::editMode);
    // Level 0 replaces the 3 that StartPuzzle left, so the value is known to come from EditPuzzle.
    EXPECT_EQ(GameManager::puzzleLevel, 0);
}

// One move that completes two achievements: the first gentle solve, which is the fifth solve.
TEST_F(GameManagerControllerTest, TwoAchievementsOfOneMoveShowTwoBannersTwoSecondsApart) {
    OpenMainMenu();
    harness.Frame();
    // The scene may already run routines, so the count is compared with this one instead of with a
    // fixed number.
    const int routinesBefore = harness.Frames().Routines().Count();
    EXPECT_TRUE(Achievements::Achieved(Achievements::AchType::Level, 1));
    EXPECT_TRUE(Achievements::Achieved(Achievements::AchType::Completes, 5));
    ASSERT_TRUE(Achievements::bannerQueue);
    ASSERT_EQ(Achievements::bannerQueue->size(), 2u);
    // The names are copied now because the queue is dropped when the run ends.
    const QString firstName = QString::fromStdString((*Achievements::bannerQueue)[0]->name);
    const QString secondName = QString::fromStdString((*Achievements::bannerQueue)[1]->name);
    // Two achievements add a single routine: the second joins the queue of the run that the first
    // one started.
    EXPECT_EQ(harness.Frames().Routines().Count(), routinesBefore + 1);
    EXPECT_TRUE(Banners().isEmpty());  // not before the next frame

    harness.Frame();
    ASSERT_EQ(Banners().size(), 1);
    EXPECT_EQ(Banners()[0]->Title(), firstName);
    EXPECT_EQ(harness.Text("AchBannerTitle"), firstName);
    // Times from the first banner: at 1.9 s it still shows, at 2.1 s the second has replaced it,
    // at 3.9 s the second still shows, and at 4.1 s both are gone. Each banner thus gets about two
    // seconds, with no overlap.
    harness.Advance(1.9);
    ASSERT_EQ(Banners().size(), 1);
    EXPECT_EQ(Banners()[0]->Title(), firstName);
    harness.Advance(0.2);
    ASSERT_EQ(Banners().size(), 1);
    EXPECT_EQ(Banners()[0]->Title(), secondName);
    harness.Advance(1.8);
    EXPECT_EQ(Banners().size(), 1);
    harness.Advance(0.2);
    EXPECT_TRUE(Banners().isEmpty());
    EXPECT_FALSE(Achievements::bannerQueue);
    EXPECT_FALSE(GameManagerController::Live()->IsRoutineRunning("ShowAchBanners"));

    // The next achievement starts a new run.
    EXPECT_TRUE(Achievements::Achieved(Achievements::AchType::Level, 2));
    harness.Frame();
    EXPECT_EQ(Banners().size(), 1);
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

// NUMERELLA_SCREENSHOT_DIR=folder saves what each shape looks like.
TEST_F(GameManagerControllerTest, ABannerSitsBelowTheTopOfTheSafeAreaInEveryShape) {
    const QString out = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    if (!out.isEmpty()) QDir().mkpath(out);
    OpenMainMenu();
    for (const QSize size : {QSize(390, 844), QSize(844, 390), QSize(1280, 800)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        harness.Resize(size);
        Achievements::Achieved(Achievements::AchType::Completes, 1000);
        harness.Frame();
        ASSERT_FALSE(Banners().isEmpty());
        QQuickItem* title = harness.Find("AchBannerTitle");
        ASSERT_NE(title, nullptr);
        const QRectF banner = Banners()[0]->mapRectToScene(QRectF(QPointF(), Banners()[0]->size()));
        // The area starts below the top inset and reaches the bottom edge of the window. With an
        // inset of 47 in a height of 844 it is 797 high; the bottom inset is not taken off.
        const QRectF safe(0, Screen::Insets().top(), size.width(), size.height() - Screen::Insets().top());
        EXPECT_TRUE(safe.contains(banner)) << banner.x() << "," << banner.y() << " " << banner.width();
        // The banner must begin in the top quarter of the window: above 211 for a height of 844,
        // 97.5 for 390 and 200 for 800.
        EXPECT_LT(banner.top(), size.height() / 4.0);
        // The name fits its line.
        EXPECT_LE(title->property("contentWidth").toDouble(), title->width() + 0.5);
        if (!out.isEmpty()) {
            const QString file =
                QStringLiteral("%1/ach-banner-%2x%3.png").arg(out).arg(size.width()).arg(size.height());
            EXPECT_TRUE(harness.SaveScreenshot(file)) << file.toStdString();
        }
        // At two seconds a banner, 100 seconds are enough for about fifty of them. The assertion
        // after it confirms that the queue has run out before the window changes size.
        harness.Advance(100.0);
        ASSERT_FALSE(Achievements::bannerQueue);
        // The same achievements are earned again in the next window size, so what was earned here
        // is cleared first.
        Achievements::Reset();
    }
}

TEST_F(GameManagerControllerTest, ABannerThatCannotBeMadeIsLoggedAndSkipped) {
    OpenMainMenu();
    GameManagerController::Live()->achBannerTemplate = nullptr;
    Achievements::Achieved(Achievements::AchType::Level, 1);
    harness.Frame();
    EXPECT_THAT(harness.Warnings(), ElementsAre("Exception: no achievement banner template"));
    // A banner that fails still takes its two seconds: the queue exists right after the warning
    // and is gone at 2.1 s.
    EXPECT_TRUE(Achievements::bannerQueue);
    harness.Advance(2.1);
    EXPECT_FALSE(Achievements::bannerQueue);
}

TEST_F(GameManagerControllerTest, AutoRotationFollowsTheDeviceSetting) {
    struct Case {
        const char* bridge;  // nullptr: the desktop, without Android
        bool on;
        bool logged;
    };
    // Only the value 1 counts as on, so both 0 and 2 mean off. When the setting cannot be read,
    // through a failing bridge or on the desktop, the answer is on and a warning is logged.
    const std::vector<Case> cases = {
        {nullptr, true, true}, {"rotation=1", true, false}, {"rotation=0", false, false},
        {"rotation=fail", true, true}, {"rotation=2", false, false},
    };
    OpenMainMenu();
    std::string error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bridge ? c.bridge : "desktop");
        AndroidBridge::Install(c.bridge ? SimulatedAndroidBridge::FromSetting(c.bridge, error) : nullptr);
        harness.ClearWarnings();
        EXPECT_EQ(GameManagerController::DeviceAutoRotationIsOn(), c.on);
        // This has to be an ASSERT, since the check below reads the first warning and needs one to
        // exist.
        ASSERT_EQ(harness.Warnings().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(harness.Warnings()[0].starts_with("Detect AutoRotation failure: "));
        }
    }

    // Regaining the focus applies it: every orientation allowed exactly when the device rotates.
    AndroidBridge::Install(SimulatedAndroidBridge::FromSetting("rotation=0", error));
    // A fixed orientation is set first, so finding AutoRotation afterwards shows that the handler
    // changed it.
    Screen::SetOrientation(Screen::Orientation::Portrait);
    // The signal is emitted by hand because an offscreen app has no real change of focus to wait
    // for.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    for (auto o : {Screen::Orientation::Portrait, Screen::Orientation::PortraitUpsideDown,
                   Screen::Orientation::LandscapeLeft, Screen::Orientation::LandscapeRight}) {
        EXPECT_FALSE(Screen::AutorotateAllows(o));
    }
    // With the device setting off, the mode is still AutoRotation but none of the four
    // orientations is allowed, so the two calls have to be checked separately.
    EXPECT_EQ(Screen::GetOrientation(), Screen::Orientation::AutoRotation);
    AndroidBridge::Install(SimulatedAndroidBridge::FromSetting("rotation=1", error));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(Screen::AutorotateAllows(Screen::Orientation::LandscapeLeft));
}

TEST_F(GameManagerControllerTest, StoreLinksByPlatform) {
    using P = SocialAPI::Platform;
    struct Case {
        P platform;
        const char* storeId;
        const char* link;
    };
    // The game's own iOS id leads to its named store page, while another iOS id goes into the path
    // as it is. The last two rows show the escaping: & becomes %26, = becomes %3D, # becomes %23,
    // / becomes %2F and ? becomes %3F, so an id cannot add a parameter, fragment or path step.
    const std::vector<Case> cases = {
        {P::Google, "org.example.game", "market://details?id=org.example.game"},
        {P::Amazon, "org.example.game", "https://www.amazon.com/gp/mas/dl/android?p=org.example.game"},
        {P::IOS, "app.numerella.sudoku", "itms-apps://apps.apple.com/app/numerella-sudoku/id6450000001"},
        {P::IOS, "org.example.game", "itms-apps://apps.apple.com/app/org.example.game"},
        {P::AltAndroid, "org.example.game", "https://play.google.com/store/apps/details?id=org.example.game"},
        {P::NotMobile, "org.example.game", "https://play.google.com/store/apps/details?id=org.example.game"},
        // An id never changes what the link does.
        {P::Google, "a&b=c#d", "market://details?id=a%26b%3Dc%23d"},
        {P::IOS, "../x?y", "itms-apps://apps.apple.com/app/..%2Fx%3Fy"},
    };
    // No scene is opened here, so the links work without a live game manager. The list is emptied
    // for each case because exactly one link is expected per call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        SocialAPI::platform = c.platform;
        opened.clear();
        GameManagerController::ShowAppStore(c.storeId);
        EXPECT_THAT(opened, ElementsAre(c.link));
    }
}

TEST_F(GameManagerControllerTest, TheReviewPromptShowsOnlyOnGoogle) {
    using P = SocialAPI::Platform;
    OpenMainMenu();
    GameManagerController* live = GameManagerController::Live();
    for (P platform : {P::Amazon, P::AltAndroid, P::IOS, P::NotMobile}) {
        SCOPED_TRACE(static_cast<int>(platform));
        SocialAPI::platform = platform;
        GameManagerController::ShowRateMe();
        EXPECT_FALSE(live->IsRoutineRunning("ShowReviewAsync"));
        // A whole second passes before the check, so a prompt that came a few frames late would be
        // caught too.
        harness.Advance(1.0);
        EXPECT_EQ(GameManagerController::msgBox, nullptr);
    }

    SocialAPI::platform = P::Google;
    GameManagerController::ShowRateMe();
    EXPECT_TRUE(live->IsRoutineRunning("ShowReviewAsync"));
    harness.Frame();
    // The guarded pointer lets the end of the test see that the box itself was destroyed, not just
    // that msgBox changed.
    QPointer<MessageBoxController> prompt = GameManagerController::msgBox.data();
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->Message().contains("Google Play"));
    EXPECT_EQ(prompt->NumButtons(), 2);
    EXPECT_TRUE(GameManagerController::IsPaused());
    // Five seconds without an answer must not end the routine, because it waits for the player and
    // not for a time limit.
    harness.Advance(5.0);
    EXPECT_TRUE(live->IsRoutineRunning("ShowReviewAsync"));  // until the player answers
    // One press is enough: within half a second both the box and the waiting routine are gone.
    prompt->ButtonPressed(1);
    harness.Advance(0.5);
    EXPECT_FALSE(prompt);
    EXPECT_FALSE(live->IsRoutineRunning("ShowReviewAsync"));
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

}  // namespace
