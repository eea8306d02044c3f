/*
 * Puts the services' views through one set of layout checks in each window size. Looks() is a
 * table: an entry opens its view and names the items to measure, and the test at the end walks
 * through the entries, measures, saves a picture if asked to, and clears the stage. The entries
 * share one app and one services instance, so an entry relies on the clearing done after the one
 * before it. A new view needs only a new entry.
 */
#include "social_fixture.h"

#include "services/local_game_services.h"
#include "services/social_api.h"
#include "services/views/privacy_controller.h"
#include "dialogs/ui_utils.h"

#include <QDir>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The services' panels and screens in the shapes the game runs in: phone portrait and
// landscape, tablet landscape.
class SocialLooksTest : public SocialViewTest, public ::testing::WithParamInterface<QSize> {
protected:
    // The base class builds the harness with the window size, so the size has to be passed on
    // here. GetParam() is static and can be called before the object is complete.
    SocialLooksTest() : SocialViewTest(GetParam()) {}

    // The opener gets the test as an argument because the table is built in a static method, which
    // has no object to capture.
    struct Look {
        const char* name;
        std::function<void(SocialLooksTest&)> open;
        const char* root;          // the view drawn over the screen
        QStringList controls;      // what the player taps there
        QStringList apart;         // views that must not overlap each other
    };

    // Boards("Board") gives Board0 to Board7. The list is returned by value, so an entry can
    // append its own buttons to it.
    static QStringList Boards(const char* prefix) {
        QStringList names;
        for (int i = 0; i < 8; ++i) names << prefix + QString::number(i);
        return names;
    }

    static std::vector<Look> Looks() {
        return {
            {"leaderboards-signin",
             [](SocialLooksTest& t) {
                 // Only the platform is chosen and nobody signs in, so the panel opens on its
                 // introduction with the sign-in button.
                 RunOn(GOOGLE);
                 t.Open<View>("LeaderPanel.qml");
             },
             "LeaderPanel", {"LeaderClose", "LeaderSignIn"}, {"LeaderClose", "LeaderHeading"}},
            {"leaderboards",
             [](SocialLooksTest& t) {
                 SignInOnGoogle();
                 t.Open<View>("LeaderPanel.qml");
             },
             "LeaderPanel", Boards("Board") << "LeaderClose" << "LeaderSignOut", {"LeaderClose", "LeaderHeading"}},
            {"leaderboard-list",
             [](SocialLooksTest& t) {
                 SignInOnGoogle();
                 // Scores are reported after the sign-in, because reports made while signed out
                 // are dropped.
                 SocialAPI::ReportLeaderScore(2, 1234);
                 SocialAPI::ReportLeaderScore(7, 98);
                 SocialAPI::ShowLeaderboardList();
                 t.harness.Frame();
             },
             "LocalLeaderboard", QStringList{"BoardRow0", "BoardsDone"}, {}},
            {"leaderboard-board",
             [](SocialLooksTest& t) {
                 SignInOnGoogle();
                 SocialAPI::ReportLeaderScore(2, 1234);
                 SocialAPI::ShowLeaderboard(2);
                 t.harness.Frame();
             },
             "LocalLeaderboard", {"AllBoards", "BoardsDone"}, {"AllBoards", "BoardsDone"}},
            {"privacy",
             [](SocialLooksTest& t) {
                 PrivacyController::ShowPolicy();
                 t.harness.Frame();
             },
             "MessageBox", {"Button2"}, {}},
            {"privacy-end",
             [](SocialLooksTest& t) {
                 PrivacyController::ShowPolicy();
                 t.harness.Frame();
                 // The end of the policy, with its link: the message scrolls in the box.
                 QQuickItem* text = t.harness.Find("MsgText");
                 // An item declared in a Flickable is parented to its content item, so the
                 // Flickable itself is two steps up from the text.
                 QQuickItem* scroller = text ? text->parentItem()->parentItem() : nullptr;
                 if (scroller) {
                     // The furthest scroll position: content 900 high in a view of 500 gives 400.
                     // Content shorter than the view gives a negative number, which is raised to 0
                     // below.
                     const double end = scroller->property("contentHeight").toDouble() - scroller->height();
                     scroller->setProperty("contentY", std::max(0.0, end));
                 }
             },
             "MessageBox", {"Button2"}, {}},
            {"more-games",
             [](SocialLooksTest& t) { t.Open<View>("MoreGames.qml"); },
             "MoreGames", {"MoreGamesClose", "Game0", "Game1", "Game2"},
             {"MoreGamesClose", "HeaderMore", "HeaderGames", "Game0", "Game1", "Game2"}},
        };
    }

    // Walks the visual children, parent before child, starting with the item itself. Items made by
    // delegates are found as well, since they hang in this tree whoever owns them.
    static void Collect(QQuickItem* item, std::vector<QQuickItem*>& out) {
        out.push_back(item);
        for (QQuickItem* child : item->childItems()) Collect(child, out);
    }
};

// Everything the player taps is touch-sized and inside the window, no text is cut short, and
// the parts named apart do not overlap. NUMERELLA_SCREENSHOT_DIR=folder saves each as a picture.
TEST_P(SocialLooksTest, FitTheWindowWithTouchSizedControlsAndWholeTexts) {
    const QSize size = GetParam();
    const QRectF window(QPointF(0, 0), QSizeF(size));
    const QString out = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    if (!out.isEmpty()) QDir().mkpath(out);
    for (const Look& look : Looks()) {
        SCOPED_TRACE(look.name);
        look.open(*this);
        harness.Frame();
        // Layouts settle when the window is drawn, so the sizes are measured only after this.
        harness.Grab();
        QPointer<QQuickItem> root = harness.Find(look.root);
        ASSERT_TRUE(root);
        for (const QString& name : look.controls) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(Shown(name));
            const QRectF r = WindowRect(name);
            // The least size is 48 each way, and exactly 48 passes.
            EXPECT_GE(r.height(), 48.0);
            EXPECT_GE(r.width(), 48.0);
            // A control that touches the window's edge still counts as inside.
            EXPECT_TRUE(window.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        }
        for (qsizetype i = 0; i < look.apart.size(); ++i) {
            // Starting at i + 1 compares each pair once and no item with itself: three names give
            // 0-1, 0-2 and 1-2. Rectangles that only share an edge do not intersect.
            for (qsizetype j = i + 1; j < look.apart.size(); ++j) {
                EXPECT_FALSE(WindowRect(look.apart[i]).intersects(WindowRect(look.apart[j])))
                    << look.apart[i].toStdString() << " overlaps " << look.apart[j].toStdString();
            }
        }
        std::vector<QQuickItem*> items;
        Collect(root, items);
        for (QQuickItem* item : items) {
            // The C++ class of Text is private to Qt, so it is recognised by its class name.
            // Hidden texts are skipped because the player does not see them.
            if (!item->isVisible() || !item->inherits("QQuickText")) continue;
            EXPECT_FALSE(item->property("truncated").toBool()) << "cut: " << item->property("text").toString().toStdString();
        }
        if (!out.isEmpty()) {
            // For example more-games-390x844.png, so the window sizes do not overwrite each
            // other's pictures.
            const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(out, look.name).arg(size.width()).arg(size.height());
            EXPECT_TRUE(harness.SaveScreenshot(file)) << file.toStdString();
        }
        // Everything shown over the menu goes before the next look.
        for (QQuickItem* canvasChild : UIUtils::FindCanvas()->childItems()) {
            // The safe area and the menu belong to the stage and have to stay for the next look.
            // childItems() returns a copy of the list, so destroying items does not disturb the
            // loop.
            if (canvasChild->objectName() != "SafeArea" && canvasChild->inherits("View") && canvasChild != menu) {
                View::Destroy(canvasChild);
            }
        }
        // Panels made by Open() are children of the menu, not of the canvas, so the loop above
        // does not reach them.
        for (QQuickItem* panel : menu->childItems()) View::Destroy(panel);
        // Lets the destroyed views go before the next look searches by name: the first two looks
        // both use LeaderPanel as their root.
        harness.Frame();
        SocialAPI::platform = SocialAPI::Platform::Unset;
        // Together with the undecided platform this ends the sign-in of this look, so that the
        // next one starts signed out.
        LocalGameServices::Instance().Restart();
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(harness.Warnings().empty()) << harness.Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Windows, SocialLooksTest, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const ::testing::TestParamInfo<QSize>& paramInfo) {
                             // Gives names such as 390x844. GoogleTest wants them unique and made
                             // of letters, digits and underscores, so the sizes are joined with an
                             // x.
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
