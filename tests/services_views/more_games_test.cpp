/*
 * Checks the panel that advertises other games: how it lays itself out in portrait and landscape,
 * and which store page an entry opens. Layout values are read from the live controller after the
 * window is drawn, and opened pages from the list that the fixture's link handler fills. The store
 * depends on the platform, which is the fixture's non-store Android unless a test picks another.
 */
#include "social_fixture.h"

#include "services/views/more_games_controller.h"
#include "dialogs/game_manager_controller.h"

#include <QQuickItem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class MoreGamesTest : public SocialViewTest {
protected:
    MoreGamesController* OpenPanel() {
        MoreGamesController* panel = Open<MoreGamesController>("MoreGames.qml");
        harness.Grab();  // layouts settle when the window is drawn
        return panel;
    }

    // The values in which the two layouts differ, taken together after one drawing so that they
    // belong to the same state.
    struct Layout {
        QPointF more;
        QPointF games;
        double spacing;
        std::vector<double> heights;
    };
    Layout Laid(const MoreGamesController& panel) {
        harness.Grab();
        Layout laid{panel.headerMore->AnchoredPosition(), panel.headerGames->AnchoredPosition(),
                    panel.layoutGroup->property("spacing").toDouble(), {}};
        for (QQuickItem* entry : panel.gameList) laid.heights.push_back(entry->height());
        return laid;
    }
    // In landscape the two header parts differ only in x (-130 and 110); in portrait they share x
    // 0 and differ in y (28 and -28).
    void ExpectLandscape(const MoreGamesController& panel) {
        const Layout laid = Laid(panel);
        EXPECT_TRUE(panel.LandscapeMode());
        EXPECT_EQ(laid.more, QPointF(-130, 0));
        EXPECT_EQ(laid.games, QPointF(110, 0));
        EXPECT_EQ(laid.spacing, 10);
        EXPECT_THAT(laid.heights, ElementsAre(100, 100, 100));
    }
    void ExpectPortrait(const MoreGamesController& panel) {
        const Layout laid = Laid(panel);
        EXPECT_FALSE(panel.LandscapeMode());
        EXPECT_EQ(laid.more, QPointF(0, 28));
        EXPECT_EQ(laid.games, QPointF(0, -28));
        EXPECT_EQ(laid.spacing, 30);
        EXPECT_THAT(laid.heights, ElementsAre(130, 130, 130));
    }
};

TEST_F(MoreGamesTest, TurningTheScreenLaysThePanelOutOncePerOrientationChange) {
    MoreGamesController* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // The layout checks compare exactly three heights, one for each entry.
    ASSERT_EQ(panel->gameList.size(), 3);
    ExpectPortrait(*panel);

    harness.Resize(QSize(844, 390));
    ExpectLandscape(*panel);

    // A size change that keeps the orientation leaves the layout as it is.
    panel->layoutGroup->setProperty("spacing", 55);
    harness.Resize(QSize(1280, 800));
    // 55 is the spacing of neither layout (10 or 30), so it survives only if going from 844x390 to
    // 1280x800, both landscape, set nothing again.
    EXPECT_EQ(panel->layoutGroup->property("spacing").toDouble(), 55);

    // Back in portrait the panel must write its values again, which replaces the 55 with 30.
    harness.Resize(QSize(390, 844));
    ExpectPortrait(*panel);
    EXPECT_THAT(harness.Warnings(), IsEmpty());
}

TEST_F(MoreGamesTest, EachEntryOpensItsGamesStorePage) {
    ASSERT_NE(OpenPanel(), nullptr);
    for (const char* entry : {"Game0", "Game1", "Game2"}) EXPECT_TRUE(harness.Tap(entry)) << entry;
    std::vector<QUrl> expected;
    for (const char* id : MoreGamesController::gameIds) {
        expected.emplace_back(QLatin1String(GameManagerController::WEB_STORE_LINK) + QLatin1String(id));
    }
    // Entry N has to open gameIds[N], in tap order and once each. The panel also has to stay open
    // after a tap, since all three taps go to the same one.
    EXPECT_EQ(links, expected);
}

TEST_F(MoreGamesTest, OnGoogleTheEntriesOpenThePlayStoresPages) {
    RunOn(GOOGLE);
    MoreGamesController* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(harness.Tap("Game1"));
    EXPECT_THAT(links, ElementsAre(QUrl(QLatin1String(GameManagerController::GOOGLE_STORE_LINK) +
                                        QLatin1String(MoreGamesController::gameIds[1]))));
    // A number of no entry opens nothing.
    panel->MoreDetails(3);
    panel->MoreDetails(-1);
    // Valid numbers are 0 to 2, so 3 and -1 lie just outside at either end. The one link left is
    // that of the tap on Game1.
    EXPECT_EQ(links.size(), 1u);
}

TEST_F(MoreGamesTest, TheBackButtonAndTheBackKeyCloseThePanelAndBringTheMenuBack) {
    ExpectClosedByButtonAndBackKey<MoreGamesController>("MoreGames.qml", "MoreGamesClose");
}

}  // namespace
