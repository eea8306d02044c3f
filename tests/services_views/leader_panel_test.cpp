/*
 * Taps through the leaderboard panel and checks three things against each other: the items on
 * screen, the login state in SocialAPI and the scores held by the one LocalGameServices instance.
 * The platform and the sign-in have to be settled before the panel opens, since they decide
 * whether it starts on the introduction or on the boards. Panels and message boxes are found by
 * object name, so a test that opens a second panel closes the first one before it.
 */
#include "social_fixture.h"

#include "progress/achievements.h"
#include "progress/statistics.h"
#include "progress/gpgs_ids.h"
#include "services/local_game_services.h"
#include "services/social_api.h"
#include "services/views/leader_panel_controller.h"
#include "services/views/local_leaderboard_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using ::testing::IsEmpty;

namespace {

using Outcome = LocalGameServices::SignInOutcome;

class LeaderPanelTest : public SocialViewTest {
protected:
    LeaderPanelController* OpenPanel() { return Open<LeaderPanelController>("LeaderPanel.qml"); }

    // The text of the message box on screen; empty when there is none.
    QString Message() const { return Shown("MessageBox") ? harness.Text("MsgText") : QString(); }

    // An empty result means that the services hold no score for the board, which is different from
    // a stored 0.
    static std::optional<int64_t> Best(int num) {
        return LocalGameServices::Instance().BestScore(SocialAPI::GetLeaderId(num));
    }
};

TEST_F(LeaderPanelTest, OnGoogleSignedOutTheIntroductionOffersTheSignInThatSendsEveryScore) {
    RunOn(GOOGLE);
    SocialAPI::Start();
    // Board 5 gets no report call in this test, so its later best of 2 can only come from these
    // statistics. Board 2 alone would not show that, because the dropped report also carried a 9.
    Statistics::allStats[0][2].emplace().numSolves = 9;  // Medium
    Statistics::allStats[3][0].emplace().numSolves = 2;  // daily stars
    SocialAPI::ReportLeaderScore(2, 9);  // dropped: signed out

    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_TRUE(Shown("LeaderIntro"));
    EXPECT_FALSE(Shown("LeaderBoards"));
    EXPECT_EQ(Best(2), std::nullopt);

    ASSERT_TRUE(harness.Tap("LeaderSignIn"));
    EXPECT_TRUE(SocialAPI::IsLoggedIn());
    EXPECT_FALSE(Shown("LeaderIntro"));
    EXPECT_TRUE(Shown("LeaderBoards"));
    EXPECT_TRUE(Shown("LeaderSignOut"));
    EXPECT_EQ(Best(2), 9);
    EXPECT_EQ(Best(5), 2);
    EXPECT_EQ(Message(), "");
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

TEST_F(LeaderPanelTest, AFailedSignInIsToldAndTheIntroductionStays) {
    RunOn(GOOGLE);
    SocialAPI::Start();
    // Set before the tap that starts the sign-in, so that this very attempt fails.
    LocalGameServices::Instance().signInOutcome = Outcome::Fail;
    ASSERT_NE(OpenPanel(), nullptr);
    ASSERT_TRUE(harness.Tap("LeaderSignIn"));
    EXPECT_EQ(Message(), "Failed to sign in to\nGoogle Play Game Services");
    EXPECT_TRUE(Shown("LeaderIntro"));
    EXPECT_FALSE(SocialAPI::IsLoggedIn());
}

TEST_F(LeaderPanelTest, SignOutShowsTheIntroductionThoughThePlayerStaysSignedIn) {
    SignInOnGoogle();
    QPointer<LeaderPanelController> panel = OpenPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(Shown("LeaderIntro"));
    // The button only changes what this panel shows. The login state is left alone, which is why a
    // panel opened later starts on the boards again.
    ASSERT_TRUE(harness.Tap("LeaderSignOut"));
    EXPECT_TRUE(Shown("LeaderIntro"));
    EXPECT_TRUE(SocialAPI::IsLoggedIn());

    panel->ExitLeaderboards();
    // The frame lets the closed panel go. The next one uses the same object names, and a leftover
    // could be found in its place.
    harness.Frame();
    ASSERT_NE(OpenPanel(), nullptr);
    EXPECT_FALSE(Shown("LeaderIntro")) << "the next panel sees the player signed in";
}

TEST_F(LeaderPanelTest, OffGoogleThereIsNoSignInAndABoardGivesTheSignInMessage) {
    for (const char* platform : {AMAZON, ALT_ANDROID}) {
        SCOPED_TRACE(platform);
        RunOn(platform);
        QPointer<LeaderPanelController> panel = OpenPanel();
        ASSERT_TRUE(panel);
        EXPECT_FALSE(Shown("LeaderIntro"));
        EXPECT_FALSE(Shown("LeaderSignOut"));
        ASSERT_TRUE(harness.Tap("Board0"));
        EXPECT_EQ(Message(), "You need to be signed in\nto access the leaderboards.");
        // No attempt was counted, so the message comes from the signed-out state and not from a
        // sign-in that failed.
        EXPECT_EQ(LocalGameServices::Instance().signInAttempts, 0);
        // The box and the panel must go before the next platform's pass, or Message() could read
        // the old box.
        ASSERT_TRUE(harness.Tap("Button2"));  // OK
        panel->ExitLeaderboards();
        harness.Frame();
    }
}

TEST_F(LeaderPanelTest, SignedInABoardOpensItsScreenAndTheScreenListsEveryBoard) {
    SignInOnGoogle();
    SocialAPI::ReportLeaderScore(2, 7);
    ASSERT_NE(OpenPanel(), nullptr);
    ASSERT_TRUE(harness.Tap("Board2"));
    auto* screen = harness.FindAs<LocalLeaderboardController>("LocalLeaderboard");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->ListMode());
    EXPECT_EQ(harness.Text("BoardTitle"), "Medium puzzles solved");
    EXPECT_EQ(harness.Text("BoardBest"), "7");

    ASSERT_TRUE(harness.Tap("AllBoards"));
    // The same screen object switches between one board and the list, so the pointer found above
    // stays in use.
    EXPECT_TRUE(screen->ListMode());
    EXPECT_EQ(harness.Text("BoardScore2"), "7");
    // Board 3 got no report, so its row shows the placeholder text and not a 0.
    EXPECT_EQ(harness.Text("BoardScore3"), QString::fromUtf8(LocalLeaderboardController::NO_SCORE));
    ASSERT_TRUE(harness.Tap("BoardRow7"));
    EXPECT_EQ(harness.Text("BoardTitle"), "Pyramid blocks");

    // The key press destroys the screen. The QPointer turns null then, while the plain pointer
    // would dangle.
    QPointer<LocalLeaderboardController> alive = screen;
    harness.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(Shown("LeaderPanel")) << "the back key closes the screen first";
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

TEST_F(LeaderPanelTest, TheBackButtonAndTheBackKeyCloseThePanelAndBringTheMenuBack) {
    ExpectClosedByButtonAndBackKey<LeaderPanelController>("LeaderPanel.qml", "LeaderClose");
}

}  // namespace
