/*
 * Checks when RateMeController::Check decides to ask for a rating and what it stores when it does.
 * The decision is fed from four places that the tests control: the solve count in Statistics, the
 * language override, the platform derived from a simulated Android bridge, and the stored
 * RATE_ME_STATE. One test walks a single player past the fifth solve, the other varies the
 * conditions in a table. Check changes the store when it asks, so each table row starts by
 * clearing it.
 */
#include "model/game_manager.h"
#include "platform/android_bridge.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/system.h"
#include "progress/statistics.h"
#include "services/social_api.h"
#include "dialogs/rate_me_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A store in memory that counts its flushes.
class CountingStore : public MemoryPreferenceStore {
public:
    // Counts the call and reports success; the values themselves are already held in memory.
    bool Flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

// Starts each test on an English system installed from Google Play, never asked, with nothing
// solved; the platform is decided afresh from the simulated Android bridge.
class RateMeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so the store, language and platform set below are what the test
        // starts with.
        ProcessState::ResetAll();
        PreferenceStore::Install(store);
        System::SetLanguageOverride(QStringLiteral("en"));
        Install("installer=com.android.vending");
        // Drops log messages during a test and keeps the earlier sink, which TearDown hands back.
        previousSink = Log::SetSink([](Log::Level, const std::string&) {});
    }
    void TearDown() override {
        Log::SetSink(std::move(previousSink));
        ProcessState::ResetAll();
        PreferenceStore::Install(nullptr);
        System::SetLanguageOverride(std::nullopt);
        AndroidBridge::Install(nullptr);
    }
    static void Install(const std::string& setting) {
        std::string error;
        AndroidBridge::Install(SimulatedAndroidBridge::FromSetting(setting, error));
        // A failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(error.empty()) << error;
        // The platform is remembered once decided, so it goes back to Unset whenever the bridge
        // changes; otherwise the previous bridge's answer would stay in force.
        SocialAPI::platform = SocialAPI::Platform::Unset;
    }
    static void SetSolved(int solves) {
        // Clearing everything first makes the entry below the only source of solves, so the total
        // is exactly `solves`.
        Statistics::Reset();
        Statistics::allStats[0][2] = Statistics::Stats();
        Statistics::allStats[0][2]->numSolves = solves;
    }

    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    Log::Sink previousSink;
};

// Asked once, at the fifth solve, and never again, stored at once.
TEST_F(RateMeTest, AsksAtTheFifthSolveAndNeverAgain) {
    // Starts at 0, which is also a multiple of five but must not raise the question.
    for (int solves = 0; solves <= 4; ++solves) {
        SetSolved(solves);
        EXPECT_FALSE(RateMeController::Check()) << solves;
    }
    EXPECT_FALSE(store->HasKey(RateMeController::RATE_ME_STATE));
    SetSolved(5);
    EXPECT_TRUE(RateMeController::Check());
    EXPECT_EQ(store->GetInt(RateMeController::RATE_ME_STATE), 1);
    // A count of one covers the five refused checks too: none of them flushed, and asking flushed
    // once.
    EXPECT_EQ(store->flushes, 1);
    // 5, 10, 15 and 100 would all qualify by number, so only the stored state can hold the
    // question back.
    for (int solves : {5, 6, 10, 15, 100}) {
        SetSolved(solves);
        EXPECT_FALSE(RateMeController::Check()) << solves;
    }
}

// Every condition on its own keeps the question back at a fifth solve.
TEST_F(RateMeTest, AsksOnlyOnEnglishGoogleOrIOSSystemsNeverAsked) {
    struct Case {
        const char* name;
        int solves;
        QString language;
        std::string bridge;  // empty: the platform is set as decided
        SocialAPI::Platform platform;
        int rateMeState;  // -1: absent
        bool asks;
    };
    using P = SocialAPI::Platform;
    // The rows with 10 and 15 solves expect the question, so a player who was not asked at the
    // fifth solve can still be asked at a later multiple of five.
    const std::vector<Case> cases = {
        {"Google Play installer", 10, "en", "installer=com.android.vending", P::Unset, -1, true},
        {"Play services without installer", 15, "en", "installer=,play=0", P::Unset, -1, true},
        {"iOS", 5, "en", "", P::IOS, -1, true},
        {"Amazon", 5, "en", "installer=com.amazon.venezia", P::Unset, -1, false},
        {"other store", 5, "en", "installer=org.fdroid.fdroid,play=1", P::Unset, -1, false},
        {"no Android", 5, "en", "installer=fail", P::Unset, -1, false},
        {"desktop", 5, "en", "", P::NotMobile, -1, false},
        {"German", 5, "de", "installer=com.android.vending", P::Unset, -1, false},
        {"unknown language", 5, "", "installer=com.android.vending", P::Unset, -1, false},
        {"asked before", 5, "en", "installer=com.android.vending", P::Unset, 1, false},
        {"declined for good", 5, "en", "installer=com.android.vending", P::Unset, 2, false},
        {"stored 0 is never asked", 5, "en", "installer=com.android.vending", P::Unset, 0, true},
        {"no solve", 0, "en", "installer=com.android.vending", P::Unset, -1, false},
        {"not a multiple of five", 7, "en", "installer=com.android.vending", P::Unset, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->Clear();
        // With -1 the key stays absent, which is a different case from a stored 0, though both
        // count as never asked.
        if (c.rateMeState >= 0) store->SetInt(RateMeController::RATE_ME_STATE, c.rateMeState);
        System::SetLanguageOverride(c.language);
        if (c.bridge.empty()) {
            AndroidBridge::Install(nullptr);
            // Without a bridge the platform is set directly.
            SocialAPI::platform = c.platform;
        } else {
            Install(c.bridge);
        }
        SetSolved(c.solves);
        EXPECT_EQ(RateMeController::Check(), c.asks);
        // Asking stores 1. Otherwise the value stays as it was: 2 remains 2, and an absent key
        // reads as 0, which is why -1 is raised to 0.
        EXPECT_EQ(store->GetInt(RateMeController::RATE_ME_STATE), c.asks ? 1 : std::max(c.rateMeState, 0));
    }
}

}  // namespace
