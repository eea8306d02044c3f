#pragma once

#include <QMarginsF>
#include <QRectF>

class QQuickWindow;

// The display as the game sees it: size in pixels, density, safe area and orientation. On the
// desktop the display is the game's window; its safe area is the whole window unless insets are
// simulated, and Rotate() turns the "device" a quarter turn by swapping the window's width and
// height (the simulated insets turn with it).
class Screen {
public:
    enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

    // Size in physical pixels; 0 when there is no window.
    static int Width();
    static int Height();
    // Dots per inch of the display (overridable for tests); 0 when unknown.
    static double Dpi();
    // The safe area in pixels, x from the left edge and y from the bottom edge.
    static QRectF SafeArea();
    static bool IsLandscape() { return Width() > Height(); }

    // Orientation control. On the desktop a fixed orientation that does not match the window's
    // shape rotates the window; automatic rotation changes nothing.
    static void SetOrientation(Orientation orientation);
    static Orientation GetOrientation();
    static void SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);
    static bool AutorotateAllows(Orientation orientation);

    // Desktop wiring: the window that stands for the display, and simulated insets in window
    // units, as they are in the window's shape at start-up.
    static void Attach(QQuickWindow* window, QMarginsF insets = {});
    static void Detach(QQuickWindow* window);
    static void Rotate();
    // Current insets in window units (after any rotation).
    static QMarginsF Insets();
    static void SetDpiOverride(double dpi);  // 0 or less: the display's own
};
