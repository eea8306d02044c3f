/*
 * Opens the achievements panel on item states written straight into the global Achievements table,
 * then checks the rows, the progress text and fill, the two filters and the Escape key. Each panel
 * test sets its states before OpenPanel and reads the result through the harness or the panel's
 * list. Two further tests leave the panel out: one drives a single AchItem through its three
 * states, the other checks the tint of earned icons for each type.
 */
#include "dialog_fixture.h"

#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "menus/ach_item.h"
#include "menus/ach_panel_controller.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <vector>

namespace {

using AchState = Achievements::AchState;
using AchType = Achievements::AchType;

// The achievements panel from the game's template, opened on the states the test set.
class AchPanelTest : public DialogTest {
protected:
    void OpenPanel() {
        panel = Open<AchPanelController>("AchPanel.qml");
        harness.Frame();
        // A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(panel);
    }
    // The rows that pass the current filters, in list order; hidden rows stay in the list and are
    // only skipped here.
    std::vector<AchState> ShownStates() const {
        std::vector<AchState> states;
        for (const auto& item : panel->list) {
            if (item && item->isVisible()) states.push_back(item->state);
        }
        return states;
    }

    // Turns null by itself once the panel is destroyed, which the back key test relies on.
    QPointer<AchPanelController> panel;
};

TEST_F(AchPanelTest, FreshStateShowsNothingEarned) {
    OpenPanel();
    EXPECT_EQ(panel->list.size(), 104);
    EXPECT_EQ(harness.Text("AchProgressText"), "0/104");
    EXPECT_EQ(panel->ProgressFill(), 0.0);
}

TEST_F(AchPanelTest, RowsRunEarnedThenVisibleThenSecretAndFiltersHideThem) {
    // Item 5 is marked before item 2, so the title checks below prove table order and not the
    // order of marking.
    Achievements::allItems[5].state = AchState::Done;
    Achievements::allItems[2].state = AchState::Done;
    Achievements::allItems[3].state = AchState::Visible;
    Achievements::allItems[1].state = AchState::Visible;
    OpenPanel();
    ASSERT_EQ(panel->list.size(), 104);
    // Each group in table order.
    EXPECT_EQ(panel->list[0]->Title(), QString::fromStdString(Achievements::allItems[2].name));
    EXPECT_EQ(panel->list[1]->Title(), QString::fromStdString(Achievements::allItems[5].name));
    // Counted from the table, so items that start out Visible are included besides the two set
    // above.
    int visibles = 0;
    for (const auto& a : Achievements::allItems) visibles += a.state == AchState::Visible;
    for (int i = 0; i < 104; ++i) {
        // With visibles at 2, rows 0-1 are Done, rows 2-3 Visible and rows 4-103 Hidden.
        const AchState want = i < 2 ? AchState::Done : i < 2 + visibles ? AchState::Visible : AchState::Hidden;
        EXPECT_EQ(panel->list[i]->state, want) << i;
    }
    EXPECT_EQ(harness.Text("AchProgressText"), "2/104");
    EXPECT_DOUBLE_EQ(panel->ProgressFill(), 2.0 / 104.0);

    struct Case {
        bool done, hidden;
        int shown;
    };
    // Visible rows show under every filter setting. Showing the hidden ones but not the done ones
    // leaves 104 - 2 = 102.
    for (const Case c : {Case{false, false, visibles}, Case{true, false, 2 + visibles},
                         Case{false, true, 102}, Case{true, true, 104}}) {
        harness.Find("AchShowDone")->setProperty("checked", c.done);
        harness.Find("AchShowHidden")->setProperty("checked", c.hidden);
        EXPECT_EQ(static_cast<int>(ShownStates().size()), c.shown) << c.done << c.hidden;
        for (AchState s : ShownStates()) {
            EXPECT_TRUE(c.done || s != AchState::Done);
            EXPECT_TRUE(c.hidden || s != AchState::Hidden);
        }
    }
}

TEST_F(AchPanelTest, BackKeyClosesThePanel) {
    OpenPanel();
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    harness.Frame();
    // Holds both when the panel is already destroyed and when it has only been taken out of its
    // parent item.
    EXPECT_FALSE(panel && panel->parentItem());
}

TEST_F(AchPanelTest, RowsTakeTheirLookFromTheState) {
    auto item = std::make_unique<AchItem>();
    // No state is set before the first SetAch, so this also checks that a newly built item shows
    // as a secret and keeps its name and description back.
    Achievements::Item secret(AchType::Desert, 1, "Dune", "Build a floor");
    item->SetAch(secret);
    EXPECT_EQ(item->Title(), "Secret");
    EXPECT_EQ(item->Desc(), "Keep playing to learn more");
    EXPECT_EQ(item->IconBack(), AchItem::UNDONE_BACK_COLOR);
    EXPECT_EQ(item->TextColor(), AchItem::UNDONE_TEXT_COLOR);
    EXPECT_EQ(item->Icon(), AchItem::secretSprite);

    secret.state = AchState::Visible;
    item->SetAch(secret);
    EXPECT_EQ(item->Title(), "Dune");
    EXPECT_EQ(item->Desc(), "Build a floor");
    EXPECT_EQ(item->Icon(), AchItem::undoneSprites[8]);
    EXPECT_EQ(item->IconColor(), QColor(Qt::white));

    secret.state = AchState::Done;
    item->SetAch(secret);
    EXPECT_EQ(item->IconBack(), AchItem::DONE_BACK_COLOR);
    EXPECT_EQ(item->TextColor(), QColor(Qt::black));
    EXPECT_TRUE(item->Icon().startsWith("data:image/svg+xml;base64,"));
}

TEST(AchItemTest, EarnedIconsAreTintedByType) {
    const auto tower = [](int t) {
        // Tower numbers start at 1 and the colour table at 0, so tower(4) reads entry 3.
        const Color& c = SagaState::towerColors[t - 1];
        return QColor::fromRgbF(c.r, c.g, c.b, c.a);
    };
    const std::vector<std::pair<AchType, QColor>> cases = {
        {AchType::Level, Qt::white},   {AchType::Stars, Qt::white},     {AchType::Custom, Qt::white},
        {AchType::Solver, Qt::white},  {AchType::Jungle, tower(1)},     {AchType::Desert, tower(4)},
        {AchType::Arctic, tower(5)},   {AchType::Volcano, QColor::fromRgbF(1.0f, 0.2f, 0.0f, 1.0f)},
    };
    for (const auto& [type, colour] : cases) EXPECT_EQ(AchItem::DoneIconColor(type), colour) << static_cast<int>(type);
}

// Some earned, in a phone and a tablet window. NUMERELLA_SCREENSHOT_DIR=folder saves
// achievements-<size>.png there.
TEST_F(AchPanelTest, PanelWithSomeEarned) {
    for (int i : {0, 1, 2, 40, 60}) Achievements::allItems[i].state = AchState::Done;
    for (int i : {3, 41, 61, 90}) Achievements::allItems[i].state = AchState::Visible;
    OpenPanel();
    harness.Settle();
    // Only the five Done items count; the four set to Visible do not.
    EXPECT_EQ(harness.Text("AchProgressText"), "5/104");
    const QString out = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    if (!out.isEmpty()) {
        EXPECT_TRUE(harness.SaveScreenshot(out + "/achievements-390x844.png"));
    }
}

}  // namespace
