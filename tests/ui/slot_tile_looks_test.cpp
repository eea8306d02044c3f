// The saved-puzzle slots of the Custom and Solver menus in the shapes the game runs in: each
// slot's number sits below its mini-grid, and the tiles lie inside the window.
#include "harness/app_harness.h"
#include "harness/looks_checks.h"
#include "model/game_manager.h"
#include "platform/memory_preference_store.h"
#include "platform/preference_store.h"
#include "services/social_api.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace {

using GameMode = GameManager::GameMode;

// Each run pairs a menu mode with a window size. The harness member is built at that size before
// Reset runs in the constructor body, and the scene is opened later by the test.
class SlotTileLooks : public ::testing::TestWithParam<std::tuple<GameMode, QSize>> {
protected:
    SlotTileLooks() : harness(std::get<1>(GetParam())) { Reset(); }
    ~SlotTileLooks() override { Reset(); }

    // The day is set last because the reset before it would undo it. The memory store keeps the
    // run away from stored data.
    static void Reset() {
        PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
        ProcessState::ResetAll();
        GameManager::lastPlayDay = 20000;
    }

    // Scene coordinates let items with different parents be compared.
    static QRectF SceneRect(const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    AppHarness harness;
};

TEST_P(SlotTileLooks, NumbersStandBelowTheirGrids) {
    const auto [mode, size] = GetParam();
    // Set before the scene opens, so the menu comes up in this mode.
    GameManager::mode = mode;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    harness.Frame();
    harness.Grab();
    SaveLooks(harness, mode == GameMode::Custom ? "slots-custom" : "slots-solver", size);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        QQuickItem* slot = harness.Find(QStringLiteral("Slot%1").arg(n));
        ASSERT_NE(slot, nullptr);
        // A slot that is missing fails above; one that is merely hidden is passed over.
        if (!slot->isVisible()) continue;
        QQuickItem* grid = slot->findChild<QQuickItem*>("SlotGrid");
        QQuickItem* number = slot->findChild<QQuickItem*>("SlotNumber");
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->property("text").toString(), QString::number(n));
        // Where the digit's letters are: the line's height less the font's descent.
        const QRectF digits = SceneRect(number);
        const QRectF cells = SceneRect(grid);
        // Half a unit is allowed for rounding: a top of 100.0 passes under a grid that ends at
        // 100.4.
        EXPECT_GE(digits.top() + 0.5, cells.bottom()) << "the number runs over the grid";
        EXPECT_TRUE(SceneRect(slot).contains(digits)) << "the number runs off its tile";
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(SceneRect(slot)));
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, SlotTileLooks,
                         ::testing::Combine(::testing::Values(GameMode::Custom, GameMode::Solver),
                                            ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800))),
                         [](const auto& paramInfo) {
                             // gtest wants unique names made of letters, digits and underscores,
                             // so the size is joined with an x, as in Custom_390x844.
                             const QSize s = std::get<1>(paramInfo.param);
                             return std::string(std::get<0>(paramInfo.param) == GameMode::Custom ? "Custom" : "Solver") + "_" +
                                    std::to_string(s.width()) + "x" + std::to_string(s.height());
                         });

}  // namespace
