/*
 * Checks locale overrides, the filter on links, bundled texts and the way start-up options reach
 * the locale calls. The settings, link handler and log sink are reached through static calls and
 * outlive a single test. The handlers capture local vectors by reference, so a test that installs
 * one puts an empty one back before those vectors go out of scope. Overrides are likewise taken
 * off again with nullopt, or go when the App that set them ends.
 */
#include "harness/app_harness.h"
#include "platform/log.h"
#include "platform/system.h"
#include "platform/text_resource.h"

#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

TEST(System, LanguageAndRegionOverridesAreReturnedAsSet) {
    System::SetRegionOverride(QStringLiteral("de"));  // kept lower-case: callers compare it unchanged
    System::SetLanguageOverride(QStringLiteral("fr"));
    EXPECT_EQ(System::RegionCode(), "de");
    EXPECT_EQ(System::Language(), "fr");
    // An empty string is still an override and gives an empty code; only nullopt, further down,
    // hands the answer back to the locale.
    System::SetRegionOverride(QString());
    EXPECT_EQ(System::RegionCode(), "");
    System::SetRegionOverride(std::nullopt);
    System::SetLanguageOverride(std::nullopt);
    // The locale's own: an upper-case pair of letters, or nothing.
    const QString region = System::RegionCode();
    EXPECT_TRUE(region.isEmpty() || (region.size() == 2 && region == region.toUpper())) << region.toStdString();
    const QString language = System::Language();
    EXPECT_TRUE(language.isEmpty() || language == language.toLower()) << language.toStdString();
}

TEST(System, OnlyWebAndStoreLinksAreOpened) {
    std::vector<std::string> opened;
    System::SetLinkHandler([&](const QUrl& url) {
        opened.push_back(url.toString().toStdString());
        return true;
    });
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Level, const std::string& line) { warnings.push_back(line); });
    EXPECT_TRUE(System::OpenUrl("https://example.org/privacy"));
    EXPECT_TRUE(System::OpenUrl("market://details?id=org.example.game"));
    // A refused link returns false, does not reach the handler and logs one line, hence three
    // warnings for the three refusals.
    EXPECT_FALSE(System::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(System::OpenUrl("javascript:alert(1)"));
    EXPECT_FALSE(System::OpenUrl("not a link"));
    Log::SetSink({});
    System::SetLinkHandler({});
    EXPECT_THAT(opened, ElementsAre("https://example.org/privacy", "market://details?id=org.example.game"));
    EXPECT_EQ(warnings.size(), 3u);
}

TEST(TextResource, LoadsUtf8TextShippedInTheProgram) {
    EXPECT_TRUE(TextResource::Exists("test/sample.txt"));
    EXPECT_EQ(TextResource::Load("test/sample.txt"), QString::fromUtf8("Help\nLine two: caf\u00e9\n"));
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Level, const std::string& line) { warnings.push_back(line); });
    // QString compares null and empty strings as equal, so this accepts either as the result for a
    // missing text.
    EXPECT_EQ(TextResource::Load("test/missing.txt"), QString());
    Log::SetSink({});
    EXPECT_THAT(warnings, ElementsAre("Text resource missing: test/missing.txt"));
}

TEST(System, StartUpFlagsReachTheApp) {
    AppOptions options;
    options.region = QStringLiteral("AT");
    options.language = QStringLiteral("de");
    {
        // The inner block ends the App before the last check, which expects the region from the
        // options to be gone with it.
        App app(options, FrameLoop::Drive::Manual);
        EXPECT_EQ(System::RegionCode(), "AT");
        EXPECT_EQ(System::Language(), "de");
    }
    EXPECT_NE(System::RegionCode(), "AT");
}

}  // namespace
