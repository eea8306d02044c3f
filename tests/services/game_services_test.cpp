/*
 * Checks signing in, score reports and leaderboard screens through SocialAPI, with a local service
 * behind it and a simulated Android bridge that decides the platform. Each test picks a platform,
 * starts the services and signs in or not, then reads the outcome from the stored scores, the
 * recorded screens and messages, and the log. The service is a single shared instance, so SetUp
 * and TearDown both put it back to a fresh run. Calling NewRun in the middle of a test plays a
 * restart on the same device.
 */
#include "model/game_manager.h"
#include "platform/android_bridge.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "progress/achievements.h"
#include "progress/statistics.h"
#include "progress/gpgs_ids.h"
#include "services/local_game_services.h"
#include "services/social_api.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Platform = SocialAPI::Platform;
using Outcome = LocalGameServices::SignInOutcome;

constexpr const char* GOOGLE_INSTALLER = "installer=com.android.vending";

// Leaderboard screens that only note what they were asked to show.
class RecordingScreens : public LocalGameServices::Screens {
public:
    void ShowLeaderboardList() override { shown.push_back("list"); }
    void ShowLeaderboard(const std::string& leaderId) override { shown.push_back(leaderId); }
    // Turns true with the first request noted and stays so until `shown` is emptied.
    bool IsShowing() const override { return !shown.empty(); }
    std::vector<std::string> shown;
};

// Every test starts a fresh run on a fresh preference store: platform undecided, the service
// inactive and signed out, the game manager's fields initial; messages, screens and warnings
// are recorded.
class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::Install(nullptr);
        ProcessState::ResetAll();
        NewRun();
        SocialAPI::showMessage = [this](const std::string& msg) { messages.push_back(msg); };
        Services().SetScreens(&screens);
        previousSink = Log::SetSink([this](Log::Level level, const std::string& line) {
            (level == Log::Level::Warning ? warnings : infos).push_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(std::move(previousSink));
        // The message callback, the log sink and the screens all point into this fixture, while
        // their owners outlive it. They must be detached before the fixture is destroyed.
        SocialAPI::showMessage = {};
        Services().SetScreens(nullptr);
        NewRun();
        AndroidBridge::Install(nullptr);
        ProcessState::ResetAll();
        PreferenceStore::Install(nullptr);
    }

    static LocalGameServices& Services() { return LocalGameServices::Instance(); }

    // A new start of the program on the same device: the stored profile and scores stay.
    static void NewRun() {
        // An unset platform makes the next start decide it again from the installed bridge. The
        // bridge itself is left alone, so a second run on the same one lands on the same platform.
        SocialAPI::platform = Platform::Unset;
        Services().Restart();
    }

    // Runs on the platform that `setting` of the simulated Android bridge decides.
    static void RunOn(const char* setting) {
        std::string error;
        std::unique_ptr<SimulatedAndroidBridge> bridge = SimulatedAndroidBridge::FromSetting(setting, error);
        ASSERT_TRUE(bridge) << error;
        AndroidBridge::Install(std::move(bridge));
    }

    // Starts the services on Google and signs in interactively; the outcome is returned.
    std::optional<bool> StartAndSignInOnGoogle() {
        RunOn(GOOGLE_INSTALLER);
        SocialAPI::Start();
        std::optional<bool> outcome;
        // The answer must come before Login returns, since the callback writes to a local
        // variable. An empty result means that no answer came, which differs from a refused
        // sign-in.
        SocialAPI::Login([&outcome](bool succeeded) { outcome = succeeded; });
        return outcome;
    }

    // Empty when the board has no readable score, which is not the same as a score of zero.
    static std::optional<int64_t> Best(int num) { return Services().BestScore(SocialAPI::GetLeaderId(num)); }

    RecordingScreens screens;
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;
    Log::Sink previousSink;
};

TEST_F(GameServicesTest, ReportsScoresOnlyWhileSignedIn) {
    RunOn(GOOGLE_INSTALLER);
    SocialAPI::Start();
    ASSERT_FALSE(SocialAPI::IsLoggedIn()) << "a first start has no profile to sign in silently";
    SocialAPI::ReportLeaderScore(2, 7);
    // The report made while signed out is dropped without an error.
    EXPECT_EQ(Best(2), std::nullopt);

    std::optional<bool> outcome;
    SocialAPI::Login([&outcome](bool succeeded) { outcome = succeeded; });
    ASSERT_EQ(outcome, true);
    ASSERT_TRUE(SocialAPI::IsLoggedIn());
    SocialAPI::ReportLeaderScore(2, 7);
    SocialAPI::ReportLeaderScore(2, 5);  // a board keeps the player's best
    // Too large for 32 bits, so a narrowing anywhere on the way would show.
    SocialAPI::ReportLeaderScore(7, int64_t{1} << 40);
    EXPECT_EQ(Best(2), 7);
    EXPECT_EQ(Best(7), int64_t{1} << 40);
    EXPECT_EQ(Best(3), std::nullopt);
    // Board number 2 and this id name the same board, which pins the mapping in GetLeaderId.
    EXPECT_EQ(Services().BestScore(GPGSIds::leaderboard_medium_sudokus), 7);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(GameServicesTest, FullCloudUpdateAfterSignInSendsTheScoresDroppedBefore) {
    RunOn(GOOGLE_INSTALLER);
    SocialAPI::Start();
    Statistics::allStats[0][0].emplace().numSolves = 4;  // Gentle
    Statistics::allStats[0][4].emplace().numSolves = 1;  // Master
    Statistics::allStats[3][2].emplace().numSolves = 3;  // daily stars
    Statistics::allStats[4][1].emplace().numSolves = 40;  // one pyramid and 4 bricks
    Statistics::FullCloudUpdate();
    for (int num = 0; num < Achievements::NUM_LEADERBOARDS; ++num) EXPECT_EQ(Best(num), std::nullopt) << num;

    SocialAPI::Login({});
    ASSERT_TRUE(SocialAPI::IsLoggedIn());
    // The scores dropped earlier are worked out again from the statistics by this second update.
    Statistics::FullCloudUpdate();
    // Boards 0 to 4 take the five levels of row 0, and those without solves get no report instead
    // of a zero. Board 5 takes the 3 daily stars. The 40 solves feed two boards: 1 for board 6 and
    // 40 for board 7.
    const std::array<std::optional<int64_t>, 8> expected = {4, std::nullopt, std::nullopt, std::nullopt, 1, 3, 1, 40};
    for (int num = 0; num < Achievements::NUM_LEADERBOARDS; ++num) EXPECT_EQ(Best(num), expected[num]) << num;
}

TEST_F(GameServicesTest, SignedOutTheLeaderboardsShowTheSignInMessageInstead) {
    RunOn(GOOGLE_INSTALLER);
    SocialAPI::Start();
    SocialAPI::ShowLeaderboardList();
    // Each request brings its own message, so asking twice gives two.
    SocialAPI::ShowLeaderboard(0);
    EXPECT_THAT(messages, ElementsAre("You need to be signed in\nto access the leaderboards.",
                                      "You need to be signed in\nto access the leaderboards."));
    EXPECT_THAT(screens.shown, IsEmpty());
}

TEST_F(GameServicesTest, OnlyGoogleEverAttemptsASignIn) {
    struct Case {
        const char* setting;  // nullptr: no Android bridge, as on the desktop
        std::optional<Platform> forced;
    };
    // Covers both ways a platform is settled: found from the bridge or already set. With "play=1"
    // the installer still decides.
    const Case cases[] = {
        {"installer=com.amazon.venezia", std::nullopt},
        {"installer=org.fdroid.fdroid,play=1", std::nullopt},
        {nullptr, std::nullopt},
        {nullptr, Platform::IOS},
        {nullptr, Platform::NotMobile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : c.forced ? "forced" : "no bridge");
        NewRun();
        messages.clear();
        // Removes the previous case's bridge, which would otherwise settle the platform for the
        // cases without one.
        AndroidBridge::Install(nullptr);
        if (c.setting) RunOn(c.setting);
        // Has to follow NewRun, which unsets the platform.
        if (c.forced) SocialAPI::platform = *c.forced;

        bool called = false;
        SocialAPI::Start();
        SocialAPI::Login([&called](bool) { called = true; });
        SocialAPI::ShowLeaderboardList();
        EXPECT_NE(SocialAPI::CheckPlatform(), Platform::Google);
        // Covers the silent attempt at the start as well as the Login call.
        EXPECT_EQ(Services().signInAttempts, 0);
        EXPECT_FALSE(called) << "no sign-in, so no answer";
        EXPECT_FALSE(SocialAPI::IsLoggedIn());
        EXPECT_THAT(messages, ElementsAre(SocialAPI::SIGN_IN_NEEDED_MSG));
    }
    EXPECT_THAT(screens.shown, IsEmpty());
}

TEST_F(GameServicesTest, AFailedSignInLeavesThePlayerSignedOut) {
    Services().signInOutcome = Outcome::Fail;
    // False and not empty: the caller is told of the refusal.
    EXPECT_EQ(StartAndSignInOnGoogle(), false);
    EXPECT_FALSE(SocialAPI::IsLoggedIn());
    Services().signInOutcome = Outcome::Succeed;
    SocialAPI::Login({});
    EXPECT_TRUE(SocialAPI::IsLoggedIn()) << "a later attempt may succeed";
}

TEST_F(GameServicesTest, LaterStartsSignInSilentlyUnlessTheServiceRefuses) {
    ASSERT_EQ(StartAndSignInOnGoogle(), true);
    NewRun();
    infos.clear();
    // No Login this time: the profile stored by the first run is enough for a silent sign-in.
    SocialAPI::Start();
    EXPECT_TRUE(SocialAPI::IsLoggedIn());
    // The restart set the counter back, so this one is the silent attempt alone.
    EXPECT_EQ(Services().signInAttempts, 1);
    EXPECT_THAT(infos, IsEmpty()) << "the start turns the service's debug log off";

    NewRun();
    Services().signInOutcome = Outcome::Fail;
    SocialAPI::Start();
    EXPECT_FALSE(SocialAPI::IsLoggedIn());
}

TEST_F(GameServicesTest, SignOutLeavesThePlayerSignedInWithTheService) {
    ASSERT_EQ(StartAndSignInOnGoogle(), true);
    SocialAPI::Logout();
    // Callers can't use Logout to reach the signed-out state; these tests get there with NewRun.
    EXPECT_TRUE(SocialAPI::IsLoggedIn());
}

TEST_F(GameServicesTest, SignedInTheLeaderboardScreensOpenByPlatform) {
    ASSERT_EQ(StartAndSignInOnGoogle(), true);
    SocialAPI::ShowLeaderboard(5);
    SocialAPI::ShowLeaderboardList();
    // Signed in through Google, then seen from another platform's build: the general screen.
    SocialAPI::platform = Platform::IOS;
    SocialAPI::ShowLeaderboard(5);
    EXPECT_THAT(screens.shown, ElementsAre(GPGSIds::leaderboard_daily_sudokus, "list", "list"));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(GameServicesTest, AScreenThatFailsIsLoggedAsAWarning) {
    ASSERT_EQ(StartAndSignInOnGoogle(), true);
    // Boards run from 0 to 7, so 8 is the first number out of range.
    SocialAPI::ShowLeaderboard(8);  // no such board
    Services().SetScreens(nullptr);  // no window
    SocialAPI::ShowLeaderboard(1);
    SocialAPI::ShowLeaderboardList();
    ASSERT_EQ(warnings.size(), 3u);
    for (const std::string& line : warnings) {
        EXPECT_EQ(line.rfind("Exception: ", 0), 0u) << line;
        // "Exception: " is 11 characters long, so a longer line carries a text of its own.
        EXPECT_GT(line.size(), 11u) << "the failure's text is missing";
    }
    EXPECT_THAT(screens.shown, IsEmpty());
}

TEST_F(GameServicesTest, AnUnreadableStoredScoreIsReplacedByTheNextReport) {
    // Built the way the service stores a score, to plant a value behind its back.
    const std::string key = std::string(LocalGameServices::SCORE_KEY_PREFIX) + GPGSIds::leaderboard_easy_sudokus;
    // Must be refused as a whole. Read as 12, it would beat the later report of 3, because a board
    // keeps the best score.
    PreferenceStore::Instance().SetString(key, "12x");
    ASSERT_EQ(StartAndSignInOnGoogle(), true);
    EXPECT_EQ(Best(1), std::nullopt);
    SocialAPI::ReportLeaderScore(1, 3);
    EXPECT_EQ(Best(1), 3);
    EXPECT_EQ(PreferenceStore::Instance().GetString(key), "3");
}

}  // namespace
