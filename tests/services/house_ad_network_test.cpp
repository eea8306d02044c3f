/*
 * Drives a HouseAdNetwork on a hand-moved clock and checks which adverts fill, what is on screen
 * and which callbacks run. Configure turns a setting text into Settings and hands them to the
 * network; an advert's Load then waits until AdvanceTo moves the clock and delivers what is due,
 * and the callbacks append to the shared event list. Nothing here runs in real time, so a test
 * must advance or deliver before it looks at results that come from events.
 */
#include "services/house_ad_network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Format = HouseAdNetwork::Format;
using Settings = HouseAdNetwork::Settings;

// A house network on a clock the test moves; `events` records what the adverts report.
class HouseAdNetworkTest : public ::testing::Test {
protected:
    HouseAdNetworkTest() : network([this] { return now; }) {}

    // The assertion leaves only this helper when the text is refused, so the test goes on with the
    // settings the network had before.
    void Configure(const std::string& setting) {
        std::string error;
        const std::optional<Settings> settings = Settings::FromSetting(setting, error);
        ASSERT_TRUE(settings) << error;
        network.SetSettings(*settings);
    }
    // Takes an absolute time, not a step. Passing the current time again delivers what has been
    // queued since, without moving the clock.
    void AdvanceTo(double time) {
        now = time;
        network.DeliverEvents();
    }
    std::unique_ptr<AdNetwork::Rewarded> Rewarded() {
        auto ad = network.CreateRewarded("unit");
        ad->OnLoaded([this] { events.push_back("loaded"); });
        ad->OnFailedToShow([this] { events.push_back("failed to show"); });
        ad->OnUserEarnedReward([this] { events.push_back("earned"); });
        ad->OnClosed([this] { events.push_back("closed"); });
        return ad;
    }

    // Declared before the network so that it is initialised first; the network's clock reads it
    // through the fixture.
    double now = 0.0;
    HouseAdNetwork network;
    std::vector<std::string> events;
};

TEST(HouseAdSettings, ReadsEveryFieldAndRejectsMalformedOnes) {
    std::string error;
    const std::optional<Settings> all =
        Settings::FromSetting("fill=0.25,latency=3,reward=4,close=2,show=fail,scale=2.5,consent=pending", error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->fillRate, 0.25);
    EXPECT_EQ(all->loadLatency, 3.0);
    EXPECT_EQ(all->rewardSeconds, 4.0);
    EXPECT_EQ(all->closeAfter, 2.0);
    EXPECT_TRUE(all->failToShow);
    EXPECT_EQ(all->deviceScale, 2.5);
    EXPECT_EQ(all->consent, "pending");

    const std::optional<Settings> none = Settings::FromSetting("", error);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->fillRate, 1.0);
    EXPECT_FALSE(none->closeAfter);
    // A later entry overrides an earlier one, and "never" takes the close time away again.
    EXPECT_FALSE(Settings::FromSetting("close=2,close=never", error)->closeAfter);

    // Covers values out of range, text that is no number, missing values, an unknown key or
    // choice, a key without "=" and an empty entry between commas. NaN needs its own case because
    // it compares false with any bound, so a plain "less than 0" test lets it through.
    for (const char* bad : {"fill=1.5", "fill=-0.1", "fill=half", "latency=-1", "latency=", "close=soon",
                            "show=maybe", "scale=0", "consent=", "colour=red", "fill", "fill=1,,latency=2",
                            "latency=nan"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(Settings::FromSetting(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(HouseAdNetworkTest, FillsTheShareOfRequestsItIsSetTo) {
    struct Case {
        double rate;
        std::vector<bool> filled;
    };
    // The fills follow a fixed sequence, not chance: over eight requests 0.25 fills two, the
    // second and sixth, and 0.5 fills every other one from the first.
    const Case cases[] = {
        {0.0, {false, false, false, false, false, false, false, false}},
        {0.25, {false, true, false, false, false, true, false, false}},
        {0.5, {true, false, true, false, true, false, true, false}},
        {1.0, {true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // A new network for each rate starts the fill sequence and the request count from the
        // beginning.
        HouseAdNetwork fresh([this] { return now; });
        Settings settings;
        settings.fillRate = c.rate;
        // Without latency the answer is due at once, so DeliverEvents suffices and the clock can
        // stand still.
        settings.loadLatency = 0.0;
        fresh.SetSettings(settings);
        std::vector<bool> filled;
        for (size_t i = 0; i < c.filled.size(); ++i) {
            auto ad = fresh.CreateInterstitial("unit");
            ad->Load({});
            fresh.DeliverEvents();
            filled.push_back(ad->IsLoaded());
        }
        EXPECT_EQ(filled, c.filled);
        // Unfilled requests count too: at rate 0 the count is still 8.
        EXPECT_EQ(fresh.LoadRequests(Format::Interstitial), static_cast<int>(c.filled.size()));
    }
}

TEST_F(HouseAdNetworkTest, AnswersAfterTheLatencyAndNeverForADestroyedAdvert) {
    Configure("latency=2");
    auto kept = Rewarded();
    auto dropped = network.CreateRewarded("unit");
    dropped->OnLoaded([this] { events.push_back("dropped loaded"); });
    kept->Load({});
    dropped->Load({});
    // Destroyed with its load still pending. Its answer was due at 2 s as well, so a stray
    // callback would add "dropped loaded" to the events.
    dropped.reset();
    EXPECT_EQ(network.NextEventTime(), 2.0);
    AdvanceTo(1.9);
    EXPECT_FALSE(kept->IsLoaded());
    AdvanceTo(2.0);
    EXPECT_TRUE(kept->IsLoaded());
    EXPECT_THAT(events, ElementsAre("loaded"));
}

TEST_F(HouseAdNetworkTest, BannerIsOnScreenWhileItsAdvertLives) {
    auto banner = network.CreateBanner("unit", AdNetwork::STANDARD_BANNER, AdNetwork::Position::Bottom);
    banner->Load({});
    // A banner has no Show call: it appears once its load is answered, here under the default
    // settings.
    EXPECT_FALSE(network.ShownBanner());
    AdvanceTo(1.0);
    ASSERT_TRUE(network.ShownBanner());
    EXPECT_EQ(network.ShownBanner()->size, AdNetwork::STANDARD_BANNER);
    EXPECT_EQ(network.ShownBanner()->ad, &HouseAds::ads[0]);
    banner.reset();
    EXPECT_FALSE(network.ShownBanner());
}

TEST_F(HouseAdNetworkTest, RewardedAdvertEarnsAfterPlayingAndReportsTheClose) {
    auto ad = Rewarded();
    ad->Load({});
    AdvanceTo(1.0);
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "an advert is shown once";
    ASSERT_TRUE(network.ShownFullScreen());
    // Shown at 1 s with 5 s to play, so 3 s are left at 3 s and the reward is due at 6 s.
    EXPECT_DOUBLE_EQ(network.RewardTimeLeft(), 5.0);
    AdvanceTo(3.0);
    EXPECT_DOUBLE_EQ(network.RewardTimeLeft(), 3.0);
    AdvanceTo(6.0);
    EXPECT_TRUE(network.ShownFullScreen()->rewardEarned);
    EXPECT_EQ(network.RewardTimeLeft(), 0.0);
    network.CloseFullScreen();
    EXPECT_FALSE(network.ShownFullScreen());
    // Same time as before: this only delivers the close that CloseFullScreen left to report.
    AdvanceTo(6.0);
    EXPECT_THAT(events, ElementsAre("loaded", "earned", "closed"));
}

TEST_F(HouseAdNetworkTest, SimulatedPlayerClosesEarlyAndShowsCanFail) {
    Configure("close=2");
    auto early = Rewarded();
    early->Load({});
    AdvanceTo(1.0);
    // Shown at 1 s, it is closed by the simulated player at 3 s, well before a reward at 6 s,
    // hence no "earned" below.
    early->Show();
    auto second = Rewarded();
    second->Load({});
    AdvanceTo(2.0);
    second->Show();  // one full-screen advert at a time
    AdvanceTo(3.0);
    EXPECT_FALSE(network.ShownFullScreen());
    network.DeliverEvents();  // the close, queued while the events of 3 s were delivered
    EXPECT_THAT(events, ElementsAre("loaded", "loaded", "failed to show", "closed"));

    events.clear();
    Configure("show=fail");
    auto failing = Rewarded();
    failing->Load({});
    AdvanceTo(4.0);
    failing->Show();
    AdvanceTo(4.0);
    EXPECT_FALSE(network.ShownFullScreen());
    EXPECT_THAT(events, ElementsAre("loaded", "failed to show"));
}

TEST_F(HouseAdNetworkTest, ShownAdvertStaysUntilClosedWhenItsObjectGoes) {
    auto ad = network.CreateInterstitial("unit");
    bool closed = false;
    ad->OnClosed([&] { closed = true; });
    ad->Load({});
    AdvanceTo(1.0);
    ad->Show();
    // Only the object goes. The advert stays on screen, but its close callback must no longer run.
    ad.reset();
    ASSERT_TRUE(network.ShownFullScreen());
    network.CloseFullScreen();
    AdvanceTo(2.0);
    EXPECT_FALSE(network.ShownFullScreen());
    EXPECT_FALSE(closed);
}

}  // namespace
