/*
 * Follows the privacy rules from the device's region to what the player sees: which regions count
 * as European, how that switches analytics at the start, how the policy text is built, and the box
 * that shows it. The region override, the analytics switch and PrivacyController::inst are static
 * and outlive a single test object, so tests set them up themselves and put the region back. The
 * panel tests use the social fixture, whose link handler records the page that a text press opens.
 */
#include "social_fixture.h"

#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "platform/analytics.h"
#include "platform/scene_manager.h"
#include "platform/system.h"
#include "services/views/privacy_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/ui_utils.h"

#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Puts the device's region back as the platform reports it.
class RegionTest : public ::testing::Test {
protected:
    // The override is static, so it would leak into later tests. A destructor also runs after a
    // failed assertion.
    ~RegionTest() override { System::SetRegionOverride(std::nullopt); }
};

TEST_F(RegionTest, OnlyTheListedUpperCaseRegionsAreTreatedAsEuropean) {
    struct Case {
        const char* region;
        bool european;
    };
    // The match is exact: "DE" counts, while "de", "De", " DE" and "DEU" do not, so nothing is
    // trimmed, folded to upper case or matched by its beginning. Iceland, Liechtenstein and Norway
    // count without being EU members; Switzerland and Turkey do not.
    const Case cases[] = {
        {"DE", true},  {"GB", true},  {"AT", true},  {"FR", true},  {"IS", true},  {"LI", true},
        {"NO", true},  {"SE", true},  {"CH", false}, {"US", false}, {"TR", false}, {"de", false},
        {"De", false}, {"", false},   {"DEU", false}, {" DE", false}, {"EU", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        System::SetRegionOverride(QString::fromLatin1(c.region));
        EXPECT_EQ(PrivacyController::TreatAsEU(), c.european);
    }
}

// The game manager turns analytics off at start for a player treated as European.
TEST_F(RegionTest, TheGameStartsWithAnalyticsOnExactlyOutsideEurope) {
    for (const auto& [region, collecting] : {std::pair{"DE", false}, std::pair{"CH", true}, std::pair{"de", true}}) {
        SCOPED_TRACE(region);
        ProcessState::ResetAll();
        // Starts from the opposite of the expected value, so the check passes only if the game
        // start really sets the switch. For "DE" it is turned on here and must end up off; for
        // "CH" it is turned off and must end up on.
        Analytics::SetCollectionEnabled(!collecting);
        AppHarness harness;  // the app takes the region from its options: set it after
        System::SetRegionOverride(QString::fromLatin1(region));
        harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_SOCIAL_TEST_SCENES));
        // Opening the scene starts the game manager, which reads the region, so the override has
        // to be in place by now.
        ASSERT_TRUE(harness.OpenScene("SocialStage"));
        harness.Frame();
        EXPECT_EQ(Analytics::IsCollectionEnabled(), collecting);
    }
    ProcessState::ResetAll();
}

TEST(PrivacyPolicyTest, SixSectionsEachABoldHeadingABlankLineAndItsBody) {
    // Splitting removes the separator, so each section but the first loses its opening <b>. That
    // is why the pattern below makes the tag optional.
    const QStringList sections = PrivacyController::policyMsg.split(QStringLiteral("\n\n<b>"));
    ASSERT_EQ(sections.size(), 6);
    QStringList headings;
    QStringList bodies;
    for (const QString& section : sections) {
        // Captures the heading, which may hold no tag or line break, and after one blank line the
        // body. The dot matches line breaks too, since a body may run over several lines, as the
        // list of services does.
        static const QRegularExpression form(QStringLiteral("^(?:<b>)?([^<\\n]+)</b>\\n\\n(.+)$"),
                                             QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = form.match(section);
        ASSERT_TRUE(m.hasMatch()) << section.toStdString();
        headings << m.captured(1);
        bodies << m.captured(2);
    }
    EXPECT_THAT(headings, ElementsAre("Privacy Policy", "Personalized Adverts", "Game Analytics", "Game Services",
                                      "Third-Party Services Used", "Further Information:"));
    EXPECT_EQ(bodies[1], "For personalized adverts, mobile identifiers along with previously collected or historical "
                         "data are used to determine or influence the advert selection.");
    EXPECT_EQ(bodies[2], "Game Analytics collects gameplay and device data to improve the game by providing analytics, "
                         "diagnostic, and usage information to developers.");
    EXPECT_EQ(bodies[3], "If game services are enabled, then the win information will be recorded against the user to "
                         "show the win in the leaderboards.");
    const QStringList interfaces = bodies[4].split('\n');
    EXPECT_EQ(interfaces.size(), 3);
    for (const QString& line : interfaces) EXPECT_TRUE(line.startsWith(QString::fromUtf8("\u2022 "))) << line.toStdString();
    EXPECT_EQ(bodies[5], "<color=#6699FF>" + PrivacyController::policyWebLink + "</color>");
    EXPECT_TRUE(PrivacyController::policyWebLink.startsWith("https://"));
}

class PrivacyPanelTest : public SocialViewTest {};

TEST_F(PrivacyPanelTest, ThePolicyBoxOpensTheWebPageOnATextPressAndStaysUntilOK) {
    PrivacyController::ShowPolicy();
    harness.Frame();
    // Held in a QPointer so that the test can see the box being deleted after OK.
    QPointer<MessageBoxController> box = harness.FindAs<MessageBoxController>("MessageBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Message(), PrivacyController::policyMsg);
    EXPECT_EQ(box->MsgObj(), PrivacyController::inst.data());

    ASSERT_TRUE(harness.Tap("MsgText"));
    EXPECT_THAT(links, ElementsAre(QUrl(PrivacyController::policyWebLink)));
    EXPECT_TRUE(box && box->isVisible()) << "the text press leaves the box open";

    EXPECT_EQ(harness.Text("Button2"), "OK");
    ASSERT_TRUE(harness.Tap("Button2"));
    harness.Frame();
    EXPECT_FALSE(box);
    // Still the one link from the text press: OK closes the box without opening the page again.
    EXPECT_EQ(links.size(), 1u);
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

TEST_F(PrivacyPanelTest, OneControllerForTheSceneAndANewBoxForEachShowing) {
    EXPECT_FALSE(PrivacyController::inst);
    PrivacyController::ShowPolicy();
    QPointer<PrivacyController> first = PrivacyController::inst;
    ASSERT_TRUE(first);
    PrivacyController::ShowPolicy();
    harness.Frame();
    EXPECT_EQ(PrivacyController::inst, first);
    int boxes = 0;
    // Boxes are direct children of the canvas, so the second showing adds a box beside the first
    // instead of reusing it.
    for (QQuickItem* item : UIUtils::FindCanvas()->childItems()) boxes += qobject_cast<MessageBoxController*>(item) ? 1 : 0;
    EXPECT_EQ(boxes, 2);

    // A new scene has a controller of its own.
    ASSERT_TRUE(harness.OpenScene("SocialStage"));
    harness.Frame();
    // The controller goes with its scene, and the next one is made only when the policy is shown.
    EXPECT_FALSE(PrivacyController::inst);
    PrivacyController::ShowPolicy();
    EXPECT_TRUE(PrivacyController::inst);
    EXPECT_NE(PrivacyController::inst, first);
}

}  // namespace
