/*
 * Checks how a window size becomes a canvas scale, first as plain arithmetic through ScaleFor and
 * then on the MainMenu scene in a window, where the canvas size in units times the scale must give
 * the window back. A last test compares the z of canvases with different sorting orders.
 */
#include "harness/app_harness.h"
#include "platform/canvas.h"
#include "platform/scene.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// With 390 × 844 on 480 × 800 the ratios are 0.8125 and 1.055. Expand takes the smaller, Shrink
// the larger, and a match of 0.5 gives their geometric mean, about 0.926. A window without width
// yields 1 rather than a scale of 0.
TEST(CanvasScale, FitsTheReferenceByTheScaleMode) {
    using Mode = Canvas::ScaleMode;
    struct Case {
        QSizeF window;
        QSizeF reference;
        Mode mode;
        double match;
        double expected;
    };
    const QSizeF portrait = Canvas::REFERENCE_PORTRAIT;  // 480 × 800
    const std::vector<Case> cases = {
        {{390, 844}, portrait, Mode::Expand, 0, 390.0 / 480},     // width decides
        {{600, 800}, portrait, Mode::Expand, 0, 1.0},             // height decides
        {{390, 844}, portrait, Mode::Shrink, 0, 844.0 / 800},
        {{390, 844}, portrait, Mode::MatchWidthOrHeight, 0, 390.0 / 480},
        {{390, 844}, portrait, Mode::MatchWidthOrHeight, 1, 844.0 / 800},
        {{390, 844}, portrait, Mode::MatchWidthOrHeight, 0.5, std::sqrt(390.0 / 480 * 844.0 / 800)},
        {{960, 1600}, portrait, Mode::Expand, 0, 2.0},
        {{0, 844}, portrait, Mode::Expand, 0, 1.0},  // no window yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        EXPECT_NEAR(Canvas::ScaleFor(c.window, c.reference, c.mode, c.match), c.expected, 1e-12);
    }
}

// The canvas of a scene spans the window in units: the reference always fits, in both
// orientations, and rotating the window swaps the reference.
TEST(CanvasInScene, LaysOutInReferenceUnitsForEachWindowShape) {
    struct Case {
        QSize window;
        bool landscape;
        QSizeF units;
    };
    // Units are the window divided by the scale. For 1280 × 800 the reference turns to 800 × 480,
    // the ratios are 1.6 and about 1.667, and the smaller gives 800 × 500.
    const std::vector<Case> cases = {
        {{390, 844}, false, {480, 844 / (390.0 / 480)}},
        {{844, 390}, true, {844 / (390.0 / 480), 480}},
        {{1280, 800}, true, {800, 500}},
        {{800, 1280}, false, {500, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        AppHarness harness(c.window);
        ASSERT_TRUE(harness.OpenScene("MainMenu"));
        auto* canvas = harness.FindAs<Canvas>("Canvas");
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->IsLandscape(), c.landscape);
        EXPECT_NEAR(canvas->width(), c.units.width(), 1e-9);
        EXPECT_NEAR(canvas->height(), c.units.height(), 1e-9);
        // Units map back onto the whole window.
        const QPointF corner = canvas->mapToScene(QPointF(canvas->width(), canvas->height()));
        EXPECT_NEAR(corner.x(), c.window.width(), 1e-6);
        EXPECT_NEAR(corner.y(), c.window.height(), 1e-6);
    }
}

TEST(CanvasInScene, HigherSortingOrderDrawsOnTop) {
    AppHarness harness;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    auto* low = new Canvas(harness.ActiveScene());
    auto* high = new Canvas(harness.ActiveScene());
    // The scene's own canvas must lie between the two, so both directions of the order are tested
    // against one that this test leaves alone.
    high->SetSortingOrder(5);
    low->SetSortingOrder(-1);
    EXPECT_GT(high->z(), harness.FindAs<Canvas>("Canvas")->z());
    EXPECT_LT(low->z(), harness.FindAs<Canvas>("Canvas")->z());
}

}  // namespace
