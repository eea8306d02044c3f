// The Plain, Daily and pyramid statistics windows in the shapes the game runs in: each card is a
// table whose labels share a left edge and whose values share a right edge, every text is legible
// on a phone, and the window with its Review and Close buttons fits the window.
#include "harness/app_harness.h"
#include "harness/looks_checks.h"
#include "model/game_manager.h"
#include "model/last_solved.h"
#include "model/puzzle.h"
#include "platform/memory_preference_store.h"
#include "platform/preference_store.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "services/social_api.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using GameMode = GameManager::GameMode;

struct StatsWindowCase {
    const char* name;
    GameMode mode;
    const char* window;
    int rows;  // table rows in each card with stats
};

const StatsWindowCase WINDOWS[] = {
    {"Plain", GameMode::Plain, "PlainStats", 4},
    {"Daily", GameMode::Daily, "DailyStats", 1},
    {"Pyramid", GameMode::Sagas, "SagaStats", 2},
};

// The least height in window pixels of a text's letters.
constexpr double LEAST_TEXT_PX = 14.0;

class StatsLooks : public ::testing::TestWithParam<std::tuple<StatsWindowCase, QSize>> {
protected:
    StatsLooks() : harness(std::get<1>(GetParam())) { Reset(); }
    ~StatsLooks() override { Reset(); }

    static void Reset() {
        PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
        ProcessState::ResetAll();
        GameManager::lastPlayDay = 20000;
    }

    // Every card holds numbers of differing widths, so badly set columns show.
    static void FillStats(GameMode mode) {
        GameManager::mode = mode;
        SagaState::levelsOpen = {1, 2, 0, 5, 0, 0};
        for (int i = 0; i < 5; ++i) {
            Statistics::Stats& s = Statistics::GetStats(i);
            s.numSolves = i == 2 ? 0 : 1 + i * 37;
            s.totalTime = int64_t{s.numSolves} * (45 + i * 1900);
            s.fastestTime = 11 + i * 600;
            s.latestTime = 71 + i * 900;
            s.latestWhen = 1000 + i;
            s.latestDayNum = GameManager::lastPlayDay - i;
        }
        Puzzle solved(int32_t{999999999});
        solved.secs = 754;
        LastSolved::Record(static_cast<int32_t>(mode), solved);
    }

    // Every item drawn under `root` (delegates are children in the item tree only).
    static void Descendants(QQuickItem* root, std::vector<QQuickItem*>& out) {
        for (QQuickItem* child : root->childItems()) {
            out.push_back(child);
            Descendants(child, out);
        }
    }

    QRectF SceneRect(const QQuickItem* item) const {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    AppHarness harness;
};

TEST_P(StatsLooks, CardsAreLegibleTablesThatFitTheWindow) {
    const StatsWindowCase& c = std::get<0>(GetParam());
    const QSize size = std::get<1>(GetParam());
    FillStats(c.mode);
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    harness.Frame();
    ASSERT_TRUE(harness.Tap("StatisticsButton"));
    harness.Frame();
    harness.Advance(2.0);  // the pyramid's bars grow
    harness.Grab();        // positioners lay out when the window is drawn
    QQuickItem* window = harness.Find(c.window);
    ASSERT_NE(window, nullptr);
    SaveLooks(harness, QStringLiteral("stats-%1").arg(c.window), size);

    const QRectF bounds(QPointF(0, 0), QSizeF(size));
    ASSERT_NE(harness.Find("StatsPanel"), nullptr);
    EXPECT_TRUE(bounds.contains(SceneRect(harness.Find("StatsPanel")))) << "the window's card runs off the window";
    for (const char* button : {"StatsReview", "CloseStats"}) {
        QQuickItem* b = harness.Find(button);
        ASSERT_NE(b, nullptr) << button;
        EXPECT_TRUE(b->isVisible()) << button;
        EXPECT_TRUE(bounds.contains(SceneRect(b))) << button;
        EXPECT_GE(SceneRect(b).height(), 44.0) << button;
    }

    // Every text: letters a phone can read, no spaces to line things up, inside the window.
    int texts = 0;
    std::vector<QQuickItem*> items;
    Descendants(window, items);
    for (QQuickItem* item : items) {
        bool shown = true;
        for (QQuickItem* p = item; p && p != window; p = p->parentItem()) shown = shown && p->isVisible();
        if (!item->inherits("QQuickText") || !shown) continue;
        const QString text = item->property("text").toString();
        if (text.isEmpty()) continue;
        ++texts;
        SCOPED_TRACE(text.toStdString());
        const double scale = SceneRect(item).height() / std::max(item->height(), 1.0);
        EXPECT_GE(item->property("font").value<QFont>().pixelSize() * scale, LEAST_TEXT_PX);
        EXPECT_FALSE(text.contains("  ")) << "padded with spaces";
        EXPECT_TRUE(bounds.contains(SceneRect(item)));
        EXPECT_LE(item->implicitWidth(), item->width() + 0.5) << "cut";
    }
    EXPECT_GT(texts, 12);

    // Each card's table: one column of labels, one of values, neither overlapping the other.
    for (int card = 0; card < 6; ++card) {
        SCOPED_TRACE(card);
        QRectF firstLabel;
        QRectF firstValue;
        for (int row = 0; row < c.rows; ++row) {
            SCOPED_TRACE(row);
            const QQuickItem* label = harness.Find(QStringLiteral("Label%1_%2").arg(card).arg(row));
            const QQuickItem* value = harness.Find(QStringLiteral("Value%1_%2").arg(card).arg(row));
            if (c.mode == GameMode::Daily && card == 2) {
                // No stars: no row to show.
                EXPECT_TRUE(!label || !label->isVisible());
                continue;
            }
            ASSERT_NE(label, nullptr);
            ASSERT_NE(value, nullptr);
            ASSERT_FALSE(value->property("text").toString().isEmpty());
            // Where the letters are, not the item's box.
            const QRectF l = SceneRect(label).adjusted(0, 0, -(label->width() - label->implicitWidth()), 0);
            QRectF v = SceneRect(value);
            v.setLeft(v.right() - value->implicitWidth() * (v.width() / std::max(value->width(), 1.0)));
            EXPECT_LT(l.right(), v.left()) << "label runs into its value";
            EXPECT_NEAR(l.center().y(), v.center().y(), 1.0) << "value off its label's line";
            if (row == 0) {
                firstLabel = l;
                firstValue = v;
                continue;
            }
            EXPECT_NEAR(l.left(), firstLabel.left(), 0.5) << "labels out of line";
            EXPECT_NEAR(v.right(), firstValue.right(), 0.5) << "values out of line";
            EXPECT_GT(l.top(), firstLabel.top());
        }
    }
    EXPECT_TRUE(harness.Warnings().empty()) << harness.Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Windows, StatsLooks,
                         ::testing::Combine(::testing::ValuesIn(WINDOWS),
                                            ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800))),
                         [](const auto& paramInfo) {
                             const QSize s = std::get<1>(paramInfo.param);
                             return std::string(std::get<0>(paramInfo.param).name) + "_" + std::to_string(s.width()) + "x" +
                                    std::to_string(s.height());
                         });

}  // namespace
