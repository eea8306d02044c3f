/*
 * Checks how SocialAPI::CheckPlatform chooses a store from the installer's name and, failing that,
 * from the state of Play services, both asked through the installed AndroidBridge. The decision,
 * the bridge and the log sink are all process-wide, so the fixture resets them around every test
 * and the table resets the first two, with the captured lines, before every row. The last tests
 * leave SocialAPI aside and check how the simulated bridge reads its settings and reports
 * failures.
 */
#include "platform/android_bridge.h"
#include "platform/log.h"
#include "services/social_api.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform = SocialAPI::Platform;

// Starts every test undecided, on the bridge of a system without Android, with the log captured.
class SocialAPITest : public ::testing::Test {
protected:
    // The sink also fails the test on a line of any level but Warning, so a stray message is
    // noticed even where the lines are not examined.
    void SetUp() override {
        Restart();
        previousSink = Log::SetSink([this](Log::Level level, const std::string& line) {
            EXPECT_EQ(level, Log::Level::Warning) << line;
            lines.push_back(line);
        });
    }
    // The sink captures the fixture, so it must be replaced before the fixture goes. The reset
    // keeps this test's decision and bridge from reaching the next test.
    void TearDown() override {
        Log::SetSink(std::move(previousSink));
        Restart();
    }

    // As at the start of a run: undecided, no bridge, nothing logged.
    void Restart() {
        // Unset is what lets CheckPlatform decide again; with another value it returns the earlier
        // decision.
        SocialAPI::platform = Platform::Unset;
        AndroidBridge::Install(nullptr);
        lines.clear();
    }

    // Installs the simulated bridge of a start-up setting and returns it.
    SimulatedAndroidBridge& Simulate(const std::string& setting) {
        std::string error;
        std::unique_ptr<SimulatedAndroidBridge> bridge = SimulatedAndroidBridge::FromSetting(setting, error);
        EXPECT_TRUE(bridge) << error;
        // A refused setting has already failed the test; the default bridge only keeps the
        // returned reference valid.
        if (!bridge) bridge = std::make_unique<SimulatedAndroidBridge>();
        // Taken before the move, as Install takes the ownership. Use the reference only while this
        // bridge stays installed.
        SimulatedAndroidBridge& simulated = *bridge;
        AndroidBridge::Install(std::move(bridge));
        return simulated;
    }

    // Checks the count first, because the lines below read the first entry.
    void ExpectOneFailureLogged() {
        ASSERT_EQ(lines.size(), 1u);
        const std::string prefix = "Failed to get platform: ";
        EXPECT_EQ(lines[0].substr(0, prefix.size()), prefix);
        EXPECT_GT(lines[0].size(), prefix.size()) << "the failure's description is missing";
    }

    Log::Sink previousSink;
    std::vector<std::string> lines;
};

TEST_F(SocialAPITest, DecidesByInstallerThenPlayServices) {
    struct Case {
        const char* setting;  // nullptr: no Android bridge at all, as on the desktop
        Platform expected;
        bool failureLogged;
    };
    // "com.amazon.google" carries both names and gives Amazon, so Amazon is tested first. When the
    // installer decides nothing, play=0 means that Play services are available and gives Google,
    // while 1 and 2 give AltAndroid.
    const Case cases[] = {
        {"installer=com.amazon.venezia", Platform::Amazon, false},
        {"installer=com.android.vending", Platform::Google, false},
        {"installer=com.android.vending.billing,play=1", Platform::Google, false},
        {"installer=com.google.android.feedback", Platform::Google, false},
        {"installer=com.amazon.google", Platform::Amazon, false},
        {"installer=,play=0", Platform::Google, false},
        {"installer=,play=1", Platform::AltAndroid, false},
        {"installer=org.fdroid.fdroid,play=0", Platform::Google, false},
        {"installer=org.fdroid.fdroid,play=2", Platform::AltAndroid, false},
        // Case-sensitive, and the Play store's name only counts at the start.
        {"installer=com.Amazon.venezia,play=1", Platform::AltAndroid, false},
        {"installer=com.GOOGLE.x,play=1", Platform::AltAndroid, false},
        {"installer=x.com.android.vending,play=1", Platform::AltAndroid, false},
        // Play services are not asked once the installer decided.
        {"installer=com.amazon.venezia,play=fail", Platform::Amazon, false},
        {"installer=com.android.vending,play=fail", Platform::Google, false},
        // Failures of the bridge leave AltAndroid and are logged.
        {"installer=fail,play=0", Platform::AltAndroid, true},
        {"installer=org.fdroid.fdroid,play=fail", Platform::AltAndroid, true},
        {nullptr, Platform::AltAndroid, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "no bridge");
        // Without this the first row's decision would answer for all the others, and their log
        // lines would add up.
        Restart();
        if (c.setting) Simulate(c.setting);
        EXPECT_EQ(SocialAPI::CheckPlatform(), c.expected);
        EXPECT_EQ(SocialAPI::platform, c.expected);
        // The message reads the first line only when the expectation fails, so an empty list is
        // not touched.
        if (c.failureLogged)
            ExpectOneFailureLogged();
        else
            EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

TEST_F(SocialAPITest, DecidesOncePerRun) {
    SimulatedAndroidBridge& bridge = Simulate("installer=,play=0");
    ASSERT_EQ(SocialAPI::CheckPlatform(), Platform::Google);
    // Changing the installer afterwards would give Amazon if the bridge were asked again; the
    // counts of 1 show that it was not.
    bridge.installerName = AndroidBridge::Result<std::string>::Success("com.amazon.venezia");
    EXPECT_EQ(SocialAPI::CheckPlatform(), Platform::Google);
    EXPECT_EQ(bridge.installerCalls, 1);
    EXPECT_EQ(bridge.playServicesCalls, 1);
}

// A failure settles the decision too: the second call neither tries again nor logs a second line.
TEST_F(SocialAPITest, WithoutABridgeLogsTheFailureOnceAndStaysAltAndroid) {
    EXPECT_EQ(SocialAPI::CheckPlatform(), Platform::AltAndroid);
    EXPECT_EQ(SocialAPI::CheckPlatform(), Platform::AltAndroid);
    ExpectOneFailureLogged();
}

TEST(AndroidBridgeSetting, RefusesMalformedSettings) {
    // In order: no "=", no number, an empty number, text after the number, an unknown key and an
    // empty entry. An empty installer, in contrast, is valid, as the table above uses it.
    for (const char* setting : {"installer", "play=yes", "play=", "rotation=1x", "colour=1", "play=0,,rotation=1"}) {
        SCOPED_TRACE(setting);
        std::string error;
        EXPECT_EQ(SimulatedAndroidBridge::FromSetting(setting, error), nullptr);
        EXPECT_NE(error, "");
    }
}

TEST(AndroidBridgeSetting, SimulatesTheAutoRotationSetting) {
    std::string error;
    auto bridge = SimulatedAndroidBridge::FromSetting("rotation=0", error);
    ASSERT_TRUE(bridge) << error;
    EXPECT_EQ(bridge->GetSystemSetting(AndroidBridge::AUTO_ROTATION_SETTING).value, 0);
    EXPECT_FALSE(bridge->GetSystemSetting("no_such_setting").Ok());
    // "fail" is a well-formed value: the bridge is built, and the failure comes only when the
    // setting is asked for.
    bridge = SimulatedAndroidBridge::FromSetting("rotation=fail", error);
    ASSERT_TRUE(bridge) << error;
    EXPECT_FALSE(bridge->GetSystemSetting(AndroidBridge::AUTO_ROTATION_SETTING).Ok());

    // With nothing installed, Instance() still gives an object to call, whose answers are failures
    // with a description.
    AndroidBridge::Install(nullptr);
    const AndroidBridge::Result<int> absent = AndroidBridge::Instance().GetSystemSetting(AndroidBridge::AUTO_ROTATION_SETTING);
    EXPECT_FALSE(absent.Ok());
    EXPECT_NE(absent.failure, "");
}

}  // namespace
