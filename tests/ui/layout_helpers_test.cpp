/*
 * Checks the layout and input helpers of the dialogs, mostly against tables of worked cases. The
 * first tests need no scene: they build bare items or set the static Screen and Input state, and
 * clear that state at the end. The two fixtures open the DialogStage scene in an AppHarness, since
 * the helpers they test look for canvases and root objects in the active scene or have to be
 * started by a frame.
 */
#include "harness/app_harness.h"
#include "platform/canvas.h"
#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "dialogs/limited_aspect_fitter.h"
#include "dialogs/safe_area_checker.h"
#include "dialogs/ui_utils.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Key = Input::KeyCode;

// A fitter keeps its parent's long side at most twice the short one, about its pivot, and
// follows the parent through every change.
TEST(LimitedAspectFitter, FitsEachParentShape) {
    struct Case {
        QSizeF parent;
        QRectF area;  // in the parent's item coordinates
    };
    // Worked: 1000x400 is too wide, so the width becomes 2 * 400 = 800 and the spare 200 is split
    // into 100 on each side. 300x900 is too tall, so the height becomes 600 with 150 above and
    // below.
    const std::vector<Case> cases = {
        {{1000, 400}, {100, 0, 800, 400}},
        {{1000, 500}, {0, 0, 1000, 500}},  // exactly 2: unchanged
        {{300, 900}, {0, 150, 300, 600}},
        {{400, 400}, {0, 0, 400, 400}},
        {{1200, 400}, {200, 0, 800, 400}},
        {{50, 400}, {0, 150, 50, 100}},
        {{40, 400}, {0, 160, 40, 80}},  // from a size held at 0 under the old fit
    };
    QQuickItem parent;
    // One fitter lives through the whole table, so every row after the first also tests the change
    // from the shape before it. Reordering the rows changes what is tested.
    LimitedAspectFitter fitter(&parent);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parent.width() << "x" << c.parent.height());
        parent.setSize(c.parent);
        EXPECT_EQ(QRectF(fitter.position(), fitter.size()), c.area);
        // The anchors stay stretched over the whole parent and the offset stays zero, so the fit
        // is made by the size delta alone.
        EXPECT_EQ(fitter.AnchorMin(), QPointF(0, 0));
        EXPECT_EQ(fitter.AnchorMax(), QPointF(1, 1));
        EXPECT_EQ(fitter.AnchoredPosition(), QPointF(0, 0));
    }
}

TEST(LimitedAspectFitter, RestsWhileDisabled) {
    QQuickItem parent;
    parent.setSize(QSizeF(1000, 400));
    LimitedAspectFitter fitter(&parent);
    // The parent had its size before the fitter was made, so the first fit is asked for here
    // instead of relying on a size change.
    fitter.UpdateSize();
    // The delta is the fitted size less the parent's: 800 - 1000 = -200.
    ASSERT_EQ(fitter.SizeDelta(), QPointF(-200, 0));
    fitter.setEnabled(false);
    parent.setSize(QSizeF(300, 900));
    // The new shape would need (0, -300), so the old delta shows that the change was ignored.
    EXPECT_EQ(fitter.SizeDelta(), QPointF(-200, 0));
    // Enabling must refit by itself, as the parent does not change again: 600 - 900 = -300 in
    // height, and the old width correction is gone.
    fitter.setEnabled(true);
    EXPECT_EQ(fitter.SizeDelta(), QPointF(0, -300));
    EXPECT_EQ(fitter.size(), QSizeF(300, 600));
}

// The threshold is 5 * dpi / 160, rounded, and never under 5 in these cases: 120 dpi would give
// 3.75 but stays at 5, while 200 dpi gives 6.25 and so 6.
TEST(UIUtils, DragThresholdIsFiveDensityIndependentPixels) {
    struct Case {
        double dpi;
        int pixels;
    };
    const std::vector<Case> cases = {
        {0, 5},  // unknown density
        {120, 5}, {160, 5}, {200, 6}, {240, 8}, {272, 8},  // 7.5 and 8.5 go to the even neighbour
        {320, 10}, {480, 15}, {640, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        Screen::SetDpiOverride(c.dpi);
        EXPECT_EQ(UIUtils::GoodDragThreshold(), c.pixels);
    }
    // The override is static; without this the last row's 640 dpi would carry over into later
    // tests.
    Screen::SetDpiOverride(0.0);
}

// Digits give their own value, the three erasing keys give 10, and -1 means no number. With two
// keys down the helper's own order decides, so the rows with two competing keys press the loser
// first.
TEST(UIUtils, KeyboardNumberReadsTheFirstListedKeyDown) {
    struct Case {
        const char* name;
        std::vector<Key> down;
        int number;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, -1},
        {"keypad 7", {Key::Keypad7}, 7},
        {"main row 0", {Key::Digit0}, 0},
        {"main row 9", {Key::Digit9}, 9},
        {"backspace", {Key::Backspace}, 10},
        {"delete", {Key::Delete}, 10},
        {"space", {Key::Space}, 10},
        {"a letter", {Key::Other}, -1},
        {"escape", {Key::Escape}, -1},
        {"keypad 2 before main-row 5", {Key::Digit5, Key::Keypad2}, 2},
        {"digits before delete", {Key::Backspace, Key::Digit8}, 8},
        {"a letter with a digit", {Key::Other, Key::Digit3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys of the row before are cleared first. A press has to come before BeginFrame to count
        // as down in that frame, and EndFrame takes it away again.
        Input::Reset();
        for (Key key : c.down) Input::Press(key);
        Input::BeginFrame();
        EXPECT_EQ(UIUtils::KeyboardNumber(), c.number);
        Input::EndFrame();
        EXPECT_EQ(UIUtils::KeyboardNumber(), -1) << "only during the frame";
    }
    Input::Reset();
}

TEST(UIUtils, FindSafeAreaTakesTheFirstDirectChildOfThatName) {
    EXPECT_EQ(UIUtils::FindSafeArea(nullptr), nullptr);

    QQuickItem parent;
    auto* other = new View(&parent);
    other->setObjectName("SafeArea2");
    // This one has the right name but is a grandchild, and its parent's name only starts with the
    // right one, so neither may be found.
    auto* nested = new View(other);
    nested->setObjectName("SafeArea");
    EXPECT_EQ(UIUtils::FindSafeArea(&parent), nullptr);

    auto* area = new View(&parent);
    area->setObjectName("SafeArea");
    auto* second = new View(&parent);
    second->setObjectName("SafeArea");
    EXPECT_EQ(UIUtils::FindSafeArea(&parent), area);

    QQuickItem plainParent;
    // The plain item comes before a real View of the same name. The lookup gives up at the first
    // match instead of searching on for one of the right type.
    auto* plain = new QQuickItem(&plainParent);
    plain->setObjectName("SafeArea");
    (new View(&plainParent))->setObjectName("SafeArea");
    EXPECT_EQ(UIUtils::FindSafeArea(&plainParent), nullptr) << "the first of that name is no view";
}

class SceneHelpersTest : public ::testing::Test {
protected:
    SceneHelpersTest() {
        // The folder has to be set before OpenScene, which finds the scene by its name in it.
        harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_UI_TEST_SCENES));
        EXPECT_TRUE(harness.OpenScene("DialogStage"));
    }
    // Adds a canvas as a root of the active scene, after those already there; the test of equal
    // orders relies on that sequence.
    Canvas* AddCanvas(const char* name, int order) {
        auto* canvas = new Canvas(harness.ActiveScene());
        canvas->setObjectName(name);
        canvas->SetSortingOrder(order);
        return canvas;
    }
    AppHarness harness;
};

TEST_F(SceneHelpersTest, FindCanvasTakesTheTopMostCanvasButNoFpsView) {
    auto* stage = harness.FindAs<Canvas>("Canvas");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(UIUtils::FindCanvas(), stage);

    Canvas* overlay = AddCanvas("Overlay", 5);
    EXPECT_EQ(UIUtils::FindCanvas(), overlay);
    // Both of these sort above the overlay at 5 and would win by order alone; they are passed over
    // for the "FPS" in their names.
    Canvas* fps = AddCanvas("FPS Meter", 10);
    AddCanvas("ShowFPS", 20);
    EXPECT_EQ(UIUtils::FindCanvas(), overlay);
    AddCanvas("Second", 5);
    EXPECT_EQ(UIUtils::FindCanvas(), overlay) << "on equal orders the first";

    // Leaves just the roots with "FPS" in their names, so FindCanvas has nothing to choose while
    // FindRootObj can still find the meter by its full name.
    for (QQuickItem* item : harness.ActiveScene()->RootViews()) {
        if (!item->objectName().contains("FPS")) View::Destroy(item);
    }
    EXPECT_EQ(UIUtils::FindCanvas(), nullptr);
    EXPECT_EQ(UIUtils::FindRootObj("FPS Meter"), fps);
    EXPECT_EQ(UIUtils::FindRootObj("FPS"), nullptr);
}

TEST_F(SceneHelpersTest, AdjustThresholdSetsTheEventSystemsDragThreshold) {
    auto* events = qobject_cast<EventSystem*>(UIUtils::FindRootObj("EventSystem"));
    ASSERT_NE(events, nullptr);
    const int before = events->DragThreshold();
    Screen::SetDpiOverride(480);
    UIUtils::AdjustThreshold();
    // 480 dpi is three times 160, so 5 * 3 = 15.
    EXPECT_EQ(events->DragThreshold(), 15);
    events->SetDragThreshold(before);
}

// The safe area follows the display's insets, with the banner's share at the bottom unless the
// screen ignores it in landscape.
class SafeAreaTest : public ::testing::Test {
protected:
    static constexpr double BANNER = 0.1;

    // The setter hands back the function it replaces, which the destructor puts in again, even
    // after a test has installed one that throws.
    SafeAreaTest() { previous = SafeAreaChecker::SetBannerFraction([] { return BANNER; }); }
    ~SafeAreaTest() override { SafeAreaChecker::SetBannerFraction(std::move(previous)); }

    // A checker on the stage's canvas with a "SafeArea" beside it, started.
    static SafeAreaChecker* Check(AppHarness& harness, bool ignoreLandscapeBanner) {
        harness.GetApp().Scenes().SetSceneFolder(QUrl::fromLocalFile(NUMERELLA_UI_TEST_SCENES));
        EXPECT_TRUE(harness.OpenScene("DialogStage"));
        QQuickItem* canvas = harness.Find("Canvas");
        auto* checker = new SafeAreaChecker(canvas);
        checker->ignoreLandscapeBanner = ignoreLandscapeBanner;
        auto* area = new View(canvas);
        area->setObjectName("SafeArea");
        // The area is added after the checker but before this frame, in which the checker starts
        // and finds it. The flag has to be set by then too, as the first fit uses it.
        harness.Frame();
        EXPECT_EQ(checker->safeArea, area);
        return checker;
    }
    // Anchors are fractions of the window with y counted from the bottom, so the bottom inset
    // shows in min and the top one in max. The tolerance absorbs rounding in the divisions.
    static void ExpectAnchors(const View& area, QPointF min, QPointF max) {
        EXPECT_NEAR(area.AnchorMin().x(), min.x(), 1e-9);
        EXPECT_NEAR(area.AnchorMin().y(), min.y(), 1e-9);
        EXPECT_NEAR(area.AnchorMax().x(), max.x(), 1e-9);
        EXPECT_NEAR(area.AnchorMax().y(), max.y(), 1e-9);
    }

    SafeAreaChecker::BannerFraction previous;
};

TEST_F(SafeAreaTest, FitsTheInsetsAndTheBanner) {
    struct Case {
        const char* name;
        QSize window;
        QMarginsF insets;  // left, top, right, bottom
        bool ignoreLandscapeBanner;
        QPointF min, max;
    };
    // Portrait: the bottom is 34 / 844 + 0.1, about 0.14, and the top is (844 - 47) / 844. The
    // ignore flag changes nothing there, while in landscape it drops the 0.1.
    const std::vector<Case> cases = {
        {"portrait", {390, 844}, {0, 47, 0, 34}, false, {0, 34.0 / 844 + BANNER}, {1, 797.0 / 844}},
        {"portrait keeps the banner", {390, 844}, {0, 47, 0, 34}, true, {0, 34.0 / 844 + BANNER}, {1, 797.0 / 844}},
        {"landscape", {844, 390}, {47, 0, 47, 21}, false, {47.0 / 844, 21.0 / 390 + BANNER}, {797.0 / 844, 1}},
        {"landscape without banner", {844, 390}, {47, 0, 47, 21}, true, {47.0 / 844, 21.0 / 390}, {797.0 / 844, 1}},
        {"no insets", {1280, 800}, {}, false, {0, BANNER}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Window size and insets are given when the harness is built, so each row gets its own.
        AppHarness harness(c.window, c.insets);
        SafeAreaChecker* checker = Check(harness, c.ignoreLandscapeBanner);
        ASSERT_TRUE(checker->safeArea);
        ExpectAnchors(*checker->safeArea, c.min, c.max);
    }
}

// Turning the device refits the area; a failure keeps the last anchors.
TEST_F(SafeAreaTest, RefitsWhenTheScreenTurnsAndKeepsTheAnchorsOnFailure) {
    AppHarness harness(QSize(844, 390), QMarginsF(47, 0, 47, 21));
    SafeAreaChecker* checker = Check(harness, true);
    ASSERT_TRUE(checker->safeArea);
    ExpectAnchors(*checker->safeArea, {47.0 / 844, 21.0 / 390}, {797.0 / 844, 1});

    Screen::Rotate();  // to portrait: the left inset is now at the bottom, the bottom one on the right
    harness.Settle();
    harness.Frame();
    // The right edge is now (390 - 21) / 390, and the banner's 0.1 is back because the ignore flag
    // counts only in landscape.
    ExpectAnchors(*checker->safeArea, {0, 47.0 / 844 + BANNER}, {369.0 / 390, 797.0 / 844});

    SafeAreaChecker::SetBannerFraction([]() -> double { throw std::runtime_error("no banner"); });
    // The exception must not leave UpdateSafeArea, and no anchor may be written before the
    // fraction is known.
    checker->UpdateSafeArea();
    ExpectAnchors(*checker->safeArea, {0, 47.0 / 844 + BANNER}, {369.0 / 390, 797.0 / 844});
}

}  // namespace
