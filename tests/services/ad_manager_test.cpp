/*
 * Runs the advert manager against a simulated network and a simulated window, both on one clock
 * that moves when a test advances it. The fixture's Start brings up the manager and lets the
 * network initialise; tests then call the banner and interstitial loop turns by hand, while
 * Advance delivers network events and steps the rewarded loader. Results are read from the
 * manager's static fields, the network's load counts, the window's records and the receiver that
 * asked for a reward. As the manager and the network are process-wide, Reset must come before
 * Configure and Start whenever a test begins a new case.
 */
#include "model/game_manager.h"
#include "platform/android_bridge.h"
#include "platform/log.h"
#include "services/ad_manager.h"
#include "services/ads_consent.h"
#include "services/house_ad_network.h"
#include "services/social_api.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Format = HouseAdNetwork::Format;
using Result = AdManager::Result;

// The view that asks for a rewarded advert.
struct Receiver : AdManager::RewardTarget {
    // Cleared by a test to play a view that went away while its advert was on screen.
    bool exists = true;
    std::vector<Result> results;
    bool Exists() const override { return exists; }
    void RewardAdResult(Result result) override { results.push_back(result); }
};

// The window layer's part, on a clock of tenths of seconds: the rewarded loader runs as the
// routine does (at once, then every 0.1 s), the loading icon and the failure message are
// recorded, and the player answers the message with PressOk().
class Window : public AdManager::Instance {
public:
    // Whole tenths are counted because 0.1 has no exact binary form: adding it up would drift, and
    // checks close to a deadline would then depend on rounding.
    int64_t tenths = 0;
    AdManager::ScreenSize screen{390, 844};
    bool loaderRunning = false;
    int loaderStarts = 0;
    int liveIcons = 0;
    // Below zero until the icon is first turned.
    double iconAngle = -1.0;
    int failuresShown = 0;

    double Now() const override { return static_cast<double>(tenths) / 10.0; }
    AdManager::ScreenSize Screen() const override { return screen; }
    // The first turn runs at once, inside this call, and its result says whether Advance should go
    // on giving turns. A new request therefore replaces the running load instead of adding a
    // second loader.
    void RestartRewardLoad() override {
        ++loaderStarts;
        AdManager::BeginRewardLoad();
        loaderRunning = AdManager::RewardLoadTurn();
    }
    void StopRewardLoad() override { loaderRunning = false; }
    // Set to one and not added up, as showing the icon again while it is up still leaves one icon.
    void ShowLoadIcon() override { liveIcons = 1; }
    void TurnLoadIcon(double degrees) override { iconAngle = degrees; }
    void RemoveLoadIcon() override { liveIcons = 0; }
    void ReportFailed() override { ++failuresShown; }
};

class AdManagerTest : public ::testing::Test {
protected:
    // The desktop logs that it has no Android bridge.
    void SetUp() override {
        previousSink = Log::SetSink([](Log::Level, const std::string&) {});
        Reset();
    }
    void TearDown() override {
        // Cleared before the old sink returns, so that whatever the clearing logs is still
        // swallowed.
        Clear();
        Log::SetSink(std::move(previousSink));
    }

    // As at the start of a run, on a fresh house network and a fresh window.
    void Reset() {
        Clear();
        window = Window();
        // The clock reads the fixture's own window through `this`, so it stays valid when Reset
        // assigns a new Window to the same member.
        auto owned = std::make_unique<HouseAdNetwork>([this] { return window.Now(); });
        // A borrowed pointer: ownership goes to AdNetwork on the next line, and the pointer is
        // valid until another network is installed.
        network = owned.get();
        AdNetwork::Install(std::move(owned));
    }
    void Clear() {
        ProcessState::ResetAll();
        AdNetwork::Install(nullptr);
        AndroidBridge::Install(nullptr);
    }

    // Settings belong to the network made by the last Reset, so a later Reset drops them. A
    // setting that can't be parsed fails the test and leaves the network as it was.
    void Configure(const std::string& setting) {
        std::string error;
        const auto settings = HouseAdNetwork::Settings::FromSetting(setting, error);
        ASSERT_TRUE(settings) << error;
        network->SetSettings(*settings);
    }

    // The manager starts and the network finishes initialising; banners are wanted.
    void Start() {
        AdManager::Start(&window);
        AdManager::SetShowBanners(true);
        // This already uses up clock time. Times given to AdvanceTo count from the Reset, not from
        // the end of Start.
        Advance(HouseAdNetwork::INIT_SECONDS);
        ASSERT_TRUE(AdManager::adsInitDone);
    }

    // Moves the clock forward in tenths, delivering the network's events and running the
    // rewarded loader as its routine would.
    void Advance(double seconds) {
        // Rounding is needed because AdvanceTo passes a difference of two doubles, which can fall
        // just below a whole number of tenths and would lose one if cut off. A span of zero or
        // less does nothing.
        for (int64_t n = std::llround(seconds * 10.0); n > 0; --n) {
            ++window.tenths;
            // Events come before the loader's turn, so an advert that finishes loading in this
            // tenth can be seen by the loader in the same tenth.
            network->DeliverEvents();
            if (window.loaderRunning) window.loaderRunning = AdManager::RewardLoadTurn();
        }
    }
    void AdvanceTo(double time) { Advance(time - window.Now()); }

    // One turn of the interstitial loop at each of these times.
    void IntersTurnsAt(std::initializer_list<double> times) {
        for (const double time : times) {
            AdvanceTo(time);
            AdManager::IntersLoopTurn();
        }
    }

    // Counts requests and not adverts received, so a load that is never filled counts too.
    int Loads(Format format) const { return network->LoadRequests(format); }

    // The caller should hold on to the returned pointer, which keeps the asking view alive until
    // its result is checked.
    std::shared_ptr<Receiver> Ask() {
        auto receiver = std::make_shared<Receiver>();
        AdManager::ShowRewardAd(receiver);
        return receiver;
    }

    // A full-screen advert of this format is on screen.
    bool FullScreenShown(Format format) const {
        const auto shown = network->ShownFullScreen();
        return shown && shown->format == format;
    }

    Window window;
    HouseAdNetwork* network = nullptr;
    Log::Sink previousSink;
};

TEST(AdManagerLayout, BannerFractionAndWhetherBannersFit) {
    struct Case {
        const char* name;
        double width, height, scale;
        bool canShow;
        double fraction;
    };
    // Sizes are divided by the scale to get units. In portrait the share is 15 % of the height,
    // held between 50 and 90 units: at 800 units 15 % is 120, so 90 / 800 = 0.1125, and at 300
    // units it is 45, so 50 / 300. Landscape and square screens use 50 units and need enough
    // height: 393 is refused and 500 accepted. For a height of 40 units, 50 / 40 = 1.25 is cut to
    // 1.
    const Case cases[] = {
        // h = 800 units: 0.15 clamped to [0.0625, 0.1125].
        {"portrait 2000 px at 2.5", 1000, 2000, 2.5, true, 0.1125},
        {"portrait 400 units: 15 % fits", 240, 400, 1.0, true, 0.15},
        {"portrait 300 units: at least 50 units", 200, 300, 1.0, true, 50.0 / 300.0},
        {"landscape phone 390 units high", 844, 390, 1.0, false, 0.0},
        {"landscape phone 2340x1080 at 2.75 (393 units)", 2340, 1080, 2.75, false, 0.0},
        {"landscape exactly 500 units", 1600, 1000, 2.0, true, 0.1},
        {"landscape tablet 800 units", 1280, 800, 1.0, true, 50.0 / 800.0},
        {"square screen: the landscape share", 800, 800, 1.0, true, 50.0 / 800.0},
        {"no screen", 0, 0, 1.0, false, 0.0},
        {"portrait lower than a banner", 20, 40, 1.0, true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AdManager::CanShowBanners(c.width, c.height, c.scale), c.canShow);
        EXPECT_DOUBLE_EQ(AdManager::BannerAdvertFraction(c.width, c.height, c.scale), c.fraction);
    }
}

TEST_F(AdManagerTest, LandscapePhoneGetsNoBannerAndPortraitGetsAFullWidthOne) {
    window.screen = {844, 390};
    Start();
    AdManager::BannerLoopTurn();
    EXPECT_FALSE(AdManager::CanShowBanners());
    EXPECT_EQ(AdManager::BannerAdvertFraction(), 0.0);
    EXPECT_EQ(AdManager::bannerAd, nullptr);
    EXPECT_EQ(Loads(Format::Banner), 0);

    window.screen = {390, 844};
    AdManager::CheckOrientation();
    AdManager::BannerLoopTurn();
    Advance(network->GetSettings().loadLatency);
    const auto banner = network->ShownBanner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->size, (AdNetwork::AdSize{390, 90, true}));
    // 15 % of 844 is 126.6 units, above the limit of 90, so the share is 90 / 844.
    EXPECT_DOUBLE_EQ(AdManager::BannerAdvertFraction(), 90.0 / 844.0);

    // Turning back destroys it at once, and the loop makes no new one.
    window.screen = {844, 390};
    AdManager::CheckOrientation();
    EXPECT_FALSE(network->ShownBanner());
    AdManager::BannerLoopTurn();
    EXPECT_EQ(Loads(Format::Banner), 1);
}

TEST_F(AdManagerTest, TabletLandscapeGetsAStandardBannerRemadeAfterRotationAndResume) {
    window.screen = {1280, 800};
    Start();
    AdManager::BannerLoopTurn();
    // A second turn on purpose: the load count below must stay at one.
    AdManager::BannerLoopTurn();
    Advance(1.0);
    ASSERT_TRUE(network->ShownBanner());
    EXPECT_EQ(network->ShownBanner()->size, AdNetwork::STANDARD_BANNER);
    EXPECT_EQ(Loads(Format::Banner), 1) << "a banner stays while it exists";

    window.screen = {800, 1280};
    AdManager::CheckOrientation();
    AdManager::BannerLoopTurn();
    // Resuming drops the banner that the turn above has just asked for, before the clock moved, so
    // that one never appears. This makes three requests in all: the landscape one, the one after
    // the rotation and the one after the resume.
    AdManager::OnResume();
    EXPECT_EQ(AdManager::bannerAd, nullptr);
    AdManager::BannerLoopTurn();
    Advance(1.0);
    ASSERT_TRUE(network->ShownBanner());
    EXPECT_EQ(network->ShownBanner()->size, (AdNetwork::AdSize{800, 90, true}));
    EXPECT_EQ(Loads(Format::Banner), 3);
}

// Closes one condition at a time with the others open, so each zero count has a single cause.
TEST_F(AdManagerTest, BannerWaitsForTheNetworkTheWishAndConsent) {
    AdManager::Start(&window);
    AdManager::SetShowBanners(true);
    AdManager::BannerLoopTurn();
    EXPECT_EQ(Loads(Format::Banner), 0) << "before the network is ready";
    Advance(HouseAdNetwork::INIT_SECONDS);

    AdManager::SetShowBanners(false);
    AdManager::BannerLoopTurn();
    EXPECT_EQ(Loads(Format::Banner), 0) << "not wanted";

    AdManager::SetShowBanners(true);
    AdManager::SetConsentPending("pending");
    AdManager::BannerLoopTurn();
    EXPECT_EQ(Loads(Format::Banner), 0) << "consent pending";

    AdManager::SetConsentPending("obtained");
    AdManager::BannerLoopTurn();
    Advance(1.0);
    EXPECT_TRUE(network->ShownBanner());

    // The review prompt hides it at once.
    AdManager::SetShowBanners(false);
    EXPECT_FALSE(network->ShownBanner());
}

TEST_F(AdManagerTest, TwoFailedInterstitialLoadsThenNoneUntilAShowRequest) {
    Configure("fill=0");
    Start();
    // The request at 35 is not filled. The turns at 40, 45 and 60 come less than 30 seconds after
    // it and ask for nothing; the one at 65 is exactly 30 seconds later and makes the second try.
    IntersTurnsAt({35, 40, 45, 60});
    EXPECT_EQ(Loads(Format::Interstitial), 1);
    EXPECT_FLOAT_EQ(AdManager::intersTime, 35.0f);
    IntersTurnsAt({65});
    EXPECT_EQ(Loads(Format::Interstitial), 2);
    IntersTurnsAt({95, 100, 125, 200});
    EXPECT_EQ(Loads(Format::Interstitial), 2) << "no third attempt";
    EXPECT_FLOAT_EQ(AdManager::intersTries, 2.0f);

    GameManager::showAdvert = true;
    // The request clears showAdvert and allows new tries although there is nothing to show. As no
    // advert appeared, no wait follows either, and the turn five seconds later loads.
    AdManager::ShowIntersAd();
    EXPECT_FALSE(GameManager::showAdvert);
    EXPECT_FALSE(network->ShownFullScreen()) << "nothing was ready to show";
    IntersTurnsAt({205});
    EXPECT_EQ(Loads(Format::Interstitial), 3);
}

TEST_F(AdManagerTest, AfterAShowTheNextInterstitialLoadWaits30Seconds) {
    Start();
    IntersTurnsAt({35});
    AdvanceTo(36);
    ASSERT_TRUE(AdManager::intersAd && AdManager::intersAd->IsLoaded());
    IntersTurnsAt({40});
    EXPECT_EQ(Loads(Format::Interstitial), 1) << "one is ready";

    AdvanceTo(42);
    AdManager::ShowIntersAd();
    EXPECT_TRUE(FullScreenShown(Format::Interstitial));
    AdvanceTo(44);
    network->CloseFullScreen();
    // Closing is an event like the others, so the manager learns of it at the next delivery, one
    // tenth later.
    Advance(0.1);
    EXPECT_EQ(AdManager::intersAd, nullptr) << "closed adverts are dropped";

    // The turn at 65 is 30 seconds after the load at 35 and must still do nothing, because the
    // show started a new wait. Counted from the show at 42 or the close at 44, that wait ends at
    // 72 or 74, so 70 is too early and 75 loads.
    IntersTurnsAt({45, 50, 65, 70});
    EXPECT_EQ(Loads(Format::Interstitial), 1);
    IntersTurnsAt({75});
    EXPECT_EQ(Loads(Format::Interstitial), 2);
}

TEST_F(AdManagerTest, WhileConsentIsPendingOnlyRewardedAdvertsLoad) {
    AdManager::Start(&window);
    AdManager::SetShowBanners(true);
    Advance(HouseAdNetwork::INIT_SECONDS);
    AdManager::SetConsentPending("pending");
    // Steps of 0.5 are exact in binary, so the fmod test below can compare with zero. It gives
    // interstitial turns at 35, 40 and so on up to 60, when a load would be due if consent were
    // settled.
    for (double t = 1; t <= 60; t += 0.5) {
        AdvanceTo(t);
        AdManager::BannerLoopTurn();
        if (t >= 35 && std::fmod(t, 5.0) == 0.0) AdManager::IntersLoopTurn();
    }
    EXPECT_EQ(Loads(Format::Banner), 0);
    EXPECT_EQ(Loads(Format::Interstitial), 0);

    const auto receiver = Ask();
    Advance(1.0);
    EXPECT_EQ(Loads(Format::Rewarded), 1);
    EXPECT_TRUE(FullScreenShown(Format::Rewarded));

    AdManager::SetConsentPending("obtained");
    AdManager::BannerLoopTurn();
    AdManager::IntersLoopTurn();
    EXPECT_EQ(Loads(Format::Banner), 1);
    EXPECT_EQ(Loads(Format::Interstitial), 1);
}

TEST_F(AdManagerTest, ClosingAfterTheRewardFinishesAndBeforeItSkips) {
    struct Case {
        const char* name;
        double closeAfter;
        bool askerStays;
        std::vector<Result> expected;
    };
    // The times count from the check that the advert is on screen: after 2 seconds the reward is
    // not yet earned, after 6 it is. An asker that no longer exists gets no result, not even a
    // failure.
    const Case cases[] = {
        {"closed after the reward", 6.0, true, {Result::Finished}},
        {"closed early", 2.0, true, {Result::Skipped}},
        {"asker gone before the close", 6.0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case needs its own fresh manager, network
        // and clock.
        Reset();
        Start();
        const auto receiver = Ask();
        EXPECT_EQ(window.liveIcons, 1);
        EXPECT_TRUE(window.loaderRunning);
        Advance(1.0);
        ASSERT_TRUE(FullScreenShown(Format::Rewarded));
        EXPECT_EQ(window.liveIcons, 0) << "the icon goes when the advert shows";
        EXPECT_FALSE(window.loaderRunning);

        Advance(c.closeAfter);
        receiver->exists = c.askerStays;
        network->CloseFullScreen();
        Advance(0.1);
        EXPECT_EQ(receiver->results, c.expected);
        EXPECT_EQ(AdManager::rewardedAd, nullptr);
        EXPECT_EQ(window.failuresShown, 0);
    }
}

TEST_F(AdManagerTest, ASecondRequestWhileLoadingRestartsWithTheNewAsker) {
    // With two seconds of latency, the first load would answer 2.0 seconds after the first request
    // and the second, made a second later, at 3.0. Nothing on screen at 2.5 shows that the first
    // was dropped; the advert at 3.0 belongs to the second.
    Configure("latency=2");
    Start();
    const auto first = Ask();
    Advance(1.0);
    const auto second = Ask();
    EXPECT_EQ(window.loaderStarts, 2);
    EXPECT_EQ(window.liveIcons, 1);
    EXPECT_EQ(Loads(Format::Rewarded), 2);

    Advance(1.5);
    EXPECT_FALSE(network->ShownFullScreen()) << "the first load was dropped with its advert";
    Advance(0.5);
    ASSERT_TRUE(FullScreenShown(Format::Rewarded));

    Advance(network->GetSettings().rewardSeconds);
    network->CloseFullScreen();
    Advance(0.1);
    // The replaced asker hears nothing at all, neither a skip nor a failure.
    EXPECT_THAT(first->results, IsEmpty());
    EXPECT_THAT(second->results, ElementsAre(Result::Finished));
}

TEST_F(AdManagerTest, NoRewardedAdvertWithin10SecondsShowsTheMessageThenFails) {
    struct Case {
        const char* name;
        const char* setting;
    };
    for (const Case& c : {Case{"request not filled", "fill=0"}, Case{"answer too late", "latency=12"}}) {
        SCOPED_TRACE(c.name);
        Reset();
        Configure(c.setting);
        Start();
        const auto receiver = Ask();
        Advance(2.5);
        // 180 degrees a second for 2.5 seconds is 450, which is 90 past a full turn.
        EXPECT_DOUBLE_EQ(window.iconAngle, 90.0) << "half a turn a second";
        // 2.5 + 7.4 = 9.9 seconds, just inside the limit; the next 0.2 takes the clock to 10.1,
        // just past it.
        Advance(7.4);
        EXPECT_EQ(window.failuresShown, 0);
        EXPECT_TRUE(window.loaderRunning);
        Advance(0.2);
        EXPECT_EQ(window.failuresShown, 1);
        EXPECT_FALSE(window.loaderRunning);
        EXPECT_EQ(window.liveIcons, 0);
        EXPECT_EQ(AdManager::rewardedAd, nullptr);
        EXPECT_THAT(receiver->results, IsEmpty()) << "the result waits for the player's OK";

        // Goes on to 15.1 seconds, beyond the answer due at 12 in the second case.
        Advance(5.0);
        EXPECT_FALSE(network->ShownFullScreen()) << "a late answer shows nothing";
        // Plays the player's OK on the message, which is what finally hands the result to the
        // asker.
        AdManager::NotifyFailed();
        EXPECT_THAT(receiver->results, ElementsAre(Result::Failed));
    }
}

TEST_F(AdManagerTest, AdvertThatFailsToShowReportsTheFailure) {
    Configure("show=fail");
    Start();
    const auto receiver = Ask();
    Advance(1.1);
    EXPECT_EQ(window.failuresShown, 1);
    EXPECT_FALSE(window.loaderRunning);
    EXPECT_EQ(window.liveIcons, 0);
    EXPECT_EQ(AdManager::rewardedAd, nullptr);
    // Long enough to pass the ten-second limit, had the loader still been running.
    Advance(15.0);
    EXPECT_EQ(window.failuresShown, 1) << "no time-out after the failure";
    AdManager::NotifyFailed();
    EXPECT_THAT(receiver->results, ElementsAre(Result::Failed));
}

TEST_F(AdManagerTest, WithoutALiveManagerTheAskerFailsAtOnce) {
    // Start was not called, so there is no window to show a message, and the result arrives within
    // the request itself.
    const auto receiver = Ask();
    EXPECT_THAT(receiver->results, ElementsAre(Result::Failed));
}

TEST_F(AdManagerTest, UnitIdsFollowTheStoreAndTheTestDeviceIsRegistered) {
    struct Case {
        const char* bridge;
        const char* bannerId;
        const char* intersId;
        const char* rewardId;
    };
    const Case cases[] = {
        {"installer=com.amazon.venezia", AdManager::amazonBannerId, AdManager::amazonIntersId,
         AdManager::amazonRewardId},
        {"installer=com.android.vending", AdManager::googleBannerId, AdManager::googleIntersId,
         AdManager::googleRewardId},
        {"installer=org.fdroid.fdroid", AdManager::altStoreBannerId, AdManager::altStoreIntersId,
         AdManager::altStoreRewardId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bridge);
        // The store is decided once and kept, so it must be unset for the next bridge to count.
        // The bridge has to be in place before Start, which picks the ids.
        SocialAPI::platform = SocialAPI::Platform::Unset;
        std::string error;
        AndroidBridge::Install(SimulatedAndroidBridge::FromSetting(c.bridge, error));
        AdManager::Start(&window);
        EXPECT_EQ(AdManager::bannerId, c.bannerId);
        EXPECT_EQ(AdManager::intersId, c.intersId);
        EXPECT_EQ(AdManager::rewardId, c.rewardId);
    }
    // Three starts on the same network leave a single entry.
    EXPECT_THAT(network->TestDeviceIds(), ElementsAre(AdManager::TEST_DEVICE_1));
}

TEST_F(AdManagerTest, ConsentCheckCallsTheComponentAndIgnoresEveryFailure) {
    std::vector<std::string> calls;
    // The hook is process-wide, so the earlier one is kept and put back at the end. It also
    // captures the local `calls`, which it must not outlive.
    const auto previous = AdsConsent::SetStaticCall([&](std::string_view className, std::string_view method) {
        calls.push_back(std::string(className) + "." + std::string(method));
        return AndroidBridge::Result<bool>::Success(true);
    });
    AdManager::Start(&window);
    EXPECT_THAT(calls, ElementsAre(std::string(AdsConsent::CONSENT_CLASS) + ".checkConsent"));

    // Plays a Java class that can't be found; the exception must not get past CheckConsent.
    AdsConsent::SetStaticCall([](std::string_view, std::string_view) -> AndroidBridge::Result<bool> {
        throw std::runtime_error("ClassNotFoundException");
    });
    EXPECT_NO_THROW(AdsConsent::CheckConsent());
    AdsConsent::SetStaticCall(nullptr);  // the desktop: no bridge
    EXPECT_NO_THROW(AdsConsent::CheckConsent());
    EXPECT_FALSE(AdManager::consentPending);
    AdsConsent::SetStaticCall(previous);
}

}  // namespace
