/*
 * Tests how a rectangle given by anchors, offset, size and pivot becomes item coordinates, first
 * as plain arithmetic through Place(), then on a live View inside a QQuickItem. Inputs count y
 * upwards from the parent's bottom edge while results count it downwards from the top, so the
 * expected y values are flipped. The view tests change one View step by step, so later
 * expectations depend on what was set before.
 */
#include "platform/rect_transform.h"
#include "platform/view.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Anchors such as 0.44 have no exact binary form, so the results are compared with a tolerance.
void ExpectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

// All five arguments are QPointF, so swapping two of them compiles without complaint.
RectTransform Rt(QPointF min, QPointF max, QPointF pos, QPointF delta, QPointF pivot) {
    RectTransform r;
    r.anchorMin = min;
    r.anchorMax = max;
    r.anchoredPosition = pos;
    r.sizeDelta = delta;
    r.pivot = pivot;
    return r;
}

// Results in item coordinates of a 400 × 300 parent (origin top-left, y down).
TEST(RectTransform, PlacesTheViewInItsParent) {
    struct Case {
        const char* what;
        RectTransform rect;
        QRectF expected;
    };
    const QPointF centre(0.5, 0.5);
    // The size is the anchor span times the parent's size, plus sizeDelta; anchoredPosition
    // offsets the pivot from the point at the same fraction of the anchor span. For the top bar
    // the width is 400 - 48 = 352 and the pivot's x is 200, so the left edge is 200 - 176 = 24.
    const std::vector<Case> cases = {
        {"default stretches over the parent", RectTransform{}, {0, 0, 400, 300}},
        {"fixed size at the centre", Rt(centre, centre, {0, 0}, {100, 50}, centre), {150, 125, 100, 50}},
        {"positive y moves up", Rt(centre, centre, {-150, 28}, {100, 50}, centre), {0, 97, 100, 50}},
        {"pinned to the top-left corner by its top-left pivot",
         Rt({0, 1}, {0, 1}, {10, -20}, {80, 40}, {0, 1}), {10, 20, 80, 40}},
        {"pinned to the right middle (a star on a button)", Rt({1, 0.5}, {1, 0.5}, {-30, 0}, {20, 20}, centre),
         {360, 140, 20, 20}},
        {"stretched with margins", Rt({0, 0}, {1, 1}, {0, 0}, {-40, -20}, centre), {20, 10, 360, 280}},
        {"stretched margins shift with the pivot", Rt({0, 0}, {1, 1}, {0, 0}, {-40, 0}, {0, 0.5}), {0, 0, 360, 300}},
        {"a top bar", Rt({0, 1}, {1, 1}, {0, -16}, {-48, 96}, {0.5, 1}), {24, 16, 352, 96}},
        {"a brick at anchors 0.44-0.56", Rt({0.44, 0.02}, {0.56, 0.14}, {0, 0}, {0, 0}, centre),
         {176, 258, 48, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRect(c.rect.Place(QSizeF(400, 300)), c.expected);
    }
}

// A layout area kept at most twice as long as it is wide (the menus' aspect limit).
TEST(RectTransform, AspectLimitedAreaIsNarrowedAboutItsPivot) {
    RectTransform r;
    r.sizeDelta = QPointF(-200, 0);
    // 1000 - 200 leaves 800, twice the height of 400; the default centre pivot splits the cut into
    // 100 on each side.
    ExpectRect(r.Place(QSizeF(1000, 400)), QRectF(100, 0, 800, 400));
    r.sizeDelta = QPointF(0, -300);
    ExpectRect(r.Place(QSizeF(300, 900)), QRectF(0, 150, 300, 600));
}

TEST(ViewRect, FollowsItsParentWhenTheParentResizes) {
    QQuickItem parent;
    parent.setSize(QSizeF(400, 300));
    View view(&parent);
    view.SetAnchors(QPointF(1, 0), QPointF(1, 0));
    view.SetPivot(QPointF(1, 0));
    view.SetSizeDelta(QPointF(50, 30));
    view.SetAnchoredPosition(QPointF(-10, 10));
    // The right edge is 10 left of 400 and the bottom 10 above 300, which gives (390 - 50, 290 -
    // 30).
    ExpectRect(QRectF(view.position(), view.size()), QRectF(340, 260, 50, 30));

    parent.setSize(QSizeF(800, 600));
    ExpectRect(QRectF(view.position(), view.size()), QRectF(740, 560, 50, 30));

    QQuickItem other;
    other.setSize(QSizeF(100, 100));
    view.setParentItem(&other);
    ExpectRect(QRectF(view.position(), view.size()), QRectF(40, 60, 50, 30));
    parent.setSize(QSizeF(10, 10));  // the old parent no longer moves it
    ExpectRect(QRectF(view.position(), view.size()), QRectF(40, 60, 50, 30));

    // Left to QML: the geometry stays where it was put.
    view.SetRectDriven(false);
    view.setPosition(QPointF(1, 2));
    // Still driven, the view would move to (240, 260) here.
    other.setSize(QSizeF(300, 300));
    EXPECT_EQ(view.position(), QPointF(1, 2));
}

TEST(ViewRect, ScaleAndRotationActAboutThePivot) {
    QQuickItem parent;
    parent.setSize(QSizeF(400, 300));
    View view(&parent);
    view.SetAnchors(QPointF(0.5, 0.5), QPointF(0.5, 0.5));
    view.SetSizeDelta(QPointF(100, 50));
    // The pivot, the view's bottom-left corner, sits on the parent's centre: the view spans
    // (200, 100)-(300, 150) in the parent.
    view.SetPivot(QPointF(0, 0));
    ASSERT_EQ(view.mapToItem(&parent, QPointF(0, 50)), QPointF(200, 150));

    view.SetLocalScale(2.0);
    // The pivot stays; the top-right corner moves away from it.
    EXPECT_EQ(view.mapToItem(&parent, QPointF(0, 50)), QPointF(200, 150));
    // Relative to the pivot the corner is at (100, -50); doubled, that is (200, -100), added to
    // (200, 150).
    EXPECT_EQ(view.mapToItem(&parent, QPointF(100, 0)), QPointF(400, 50));

    // The scale is reset first: at 2 the rotated corner would land at y = -50, not 50.
    view.SetLocalScale(QPointF(1, 1));
    view.SetLocalRotation(90);  // counter-clockwise: the bottom-right corner swings up above the pivot
    const QPointF corner = view.mapToItem(&parent, QPointF(100, 50));
    EXPECT_NEAR(corner.x(), 200, 1e-4);
    EXPECT_NEAR(corner.y(), 50, 1e-4);
    EXPECT_EQ(view.mapToItem(&parent, QPointF(0, 50)), QPointF(200, 150));
}

}  // namespace
