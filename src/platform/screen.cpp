/*
 * Answers questions about the display from one shared state record holding the attached window,
 * its simulated insets and the orientation settings. Insets stay in window units and, like the
 * window's size, are scaled by its device pixel ratio when pixels are asked for. Attach has to
 * come first: without a window sizes are 0 and SetOrientation only records its value.
 */
#include "screen.h"

#include <QPointer>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
struct ScreenState {
    // Becomes null by itself when Qt destroys the window, so the null checks below also cover a
    // window deleted without Detach.
    QPointer<QQuickWindow> window;
    QMarginsF insets;
    bool rotated = false;
    double dpiOverride = 0.0;
    Screen::Orientation orientation = Screen::Orientation::AutoRotation;
    // Indexed by the Orientation value, so SetAutorotate must fill it in enum order; AutoRotation
    // has no slot and is answered before the lookup.
    bool allowed[4] = {true, true, true, true};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

double PixelRatio() {
    const ScreenState& s = State();
    return s.window ? s.window->devicePixelRatio() : 1.0;
}

bool IsPortrait(Screen::Orientation o) {
    return o == Screen::Orientation::Portrait || o == Screen::Orientation::PortraitUpsideDown;
}
}  // namespace

int Screen::Width() {
    const ScreenState& s = State();
    return s.window ? static_cast<int>(std::lround(s.window->width() * PixelRatio())) : 0;
}

int Screen::Height() {
    const ScreenState& s = State();
    return s.window ? static_cast<int>(std::lround(s.window->height() * PixelRatio())) : 0;
}

double Screen::Dpi() {
    const ScreenState& s = State();
    if (s.dpiOverride > 0.0) return s.dpiOverride;
    if (!s.window || !s.window->screen()) return 0.0;
    const double dpi = s.window->screen()->physicalDotsPerInch();
    // Some virtual displays report nonsense; fall back to the logical density.
    if (std::isfinite(dpi) && dpi >= 50.0 && dpi <= 1000.0) return dpi;
    return s.window->screen()->logicalDotsPerInch() * PixelRatio();
}

QMarginsF Screen::Insets() {
    const ScreenState& s = State();
    if (!s.rotated) return s.insets;
    // A quarter turn counter-clockwise: the top edge becomes the left one, and so on.
    const QMarginsF& m = s.insets;
    // Insets of top 40 and bottom 20 become left 40 and right 20.
    return QMarginsF(/*left*/ m.top(), /*top*/ m.right(), /*right*/ m.bottom(), /*bottom*/ m.left());
}

QRectF Screen::SafeArea() {
    const double w = Width();
    const double h = Height();
    const QMarginsF m = Insets() * PixelRatio();
    const double left = std::clamp(m.left(), 0.0, w);
    const double bottom = std::clamp(m.bottom(), 0.0, h);
    // Limited to what the left inset leaves, so the width cannot go negative: 100 wide with insets
    // 80 and 50 gives right 20 and width 0.
    const double right = std::clamp(m.right(), 0.0, w - left);
    const double top = std::clamp(m.top(), 0.0, h - bottom);
    return QRectF(left, bottom, w - left - right, h - bottom - top);
}

void Screen::SetOrientation(Orientation orientation) {
    State().orientation = orientation;
    if (orientation == Orientation::AutoRotation || !State().window) return;
    // Equal results mean a mismatch: Portrait on a 1280x720 window compares true with true and
    // turns it to 720x1280.
    if (IsPortrait(orientation) == IsLandscape()) Rotate();
}

Screen::Orientation Screen::GetOrientation() { return State().orientation; }

void Screen::SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    bool* a = State().allowed;
    a[0] = portrait;
    a[1] = portraitUpsideDown;
    a[2] = landscapeLeft;
    a[3] = landscapeRight;
}

bool Screen::AutorotateAllows(Orientation orientation) {
    if (orientation == Orientation::AutoRotation) return true;
    return State().allowed[static_cast<int>(orientation)];
}

void Screen::Attach(QQuickWindow* window, QMarginsF insets) {
    ScreenState& s = State();
    s.window = window;
    s.insets = insets;
    s.rotated = false;
}

void Screen::Detach(QQuickWindow* window) {
    // A late call for a window already replaced changes nothing; a match also resets orientation,
    // allowed turns and DPI override.
    if (State().window == window) State() = ScreenState{};
}

void Screen::Rotate() {
    ScreenState& s = State();
    if (!s.window) return;
    s.rotated = !s.rotated;
    s.window->resize(s.window->height(), s.window->width());
}

void Screen::SetDpiOverride(double dpi) { State().dpiOverride = dpi; }
