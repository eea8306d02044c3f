#include "harness/app_harness.h"
#include "platform/text_scale.h"

#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>

namespace {

// The system's setting, kept between the design size and half as large again.
TEST(TextScaleTest, FollowsTheSystemSettingWithinItsLimits) {
    struct Case {
        double system, factor;
    };
    for (const Case c : {Case{1.0, 1.0}, Case{1.15, 1.15}, Case{1.5, 1.5}, Case{2.0, 1.5}, Case{0.8, 1.0}, Case{0.0, 1.0},
                         Case{-3.0, 1.0}, Case{std::numeric_limits<double>::quiet_NaN(), 1.0},
                         Case{std::numeric_limits<double>::infinity(), 1.5}}) {
        EXPECT_DOUBLE_EQ(TextScale::FactorFor(c.system), c.factor) << c.system;
    }
}

// The game starts at the screen's setting (the offscreen screen's is 100 %); a new setting
// reaches the views at once and grows their texts.
TEST(TextScaleTest, AChangedSettingGrowsTheTextsOnScreen) {
    AppHarness harness;
    EXPECT_DOUBLE_EQ(TextScale::Current(), 1.0);
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    QQuickItem* button = harness.Find("HelpButton");
    ASSERT_NE(button, nullptr);
    const int before = button->property("font").value<QFont>().pixelSize();

    TextScale scale;
    QSignalSpy changes(&scale, &TextScale::factorChanged);
    TextScale::SetSystemSetting(1.3);
    harness.Settle();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_DOUBLE_EQ(scale.Factor(), 1.3);
    EXPECT_NEAR(button->property("font").value<QFont>().pixelSize(), before * 1.3, 1.0);
    TextScale::SetSystemSetting(1.3);
    EXPECT_EQ(changes.count(), 1) << "no news when nothing changed";
    TextScale::SetSystemSetting(1.0);
}

}  // namespace
