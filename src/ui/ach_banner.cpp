/*
 * Places the achievement banner and passes its title to QML. Waking and each size change recompute
 * the position from the current safe area, while a new title leaves it alone.
 */
#include "ach_banner.h"

#include "platform/screen.h"

AchBanner::AchBanner(QQuickItem* parent) : View(parent) {}

void AchBanner::SetAch(const Achievements::Item* ach) {
    if (!ach) return;
    const QString name = QString::fromStdString(ach->name);
    if (name == title) return;
    title = name;
    emit titleChanged();
}

void AchBanner::Awake() { FollowSafeArea(); }

void AchBanner::OnRectSizeChanged() { FollowSafeArea(); }

void AchBanner::FollowSafeArea() {
    const QQuickItem* parent = parentItem();
    const int screenHeight = Screen::Height();
    double inset = 0.0;
    // The parent (the canvas, or the scene) covers the whole display.
    if (parent && screenHeight > 0) {
        const QRectF safe = Screen::SafeArea();
        // The safe area's y counts up from the bottom: 2532 - (102 + 2289) leaves 141 pixels, or
        // 47 units in a parent 844 high.
        const double topInsetPixels = screenHeight - (safe.y() + safe.height());
        inset = topInsetPixels * parent->height() / screenHeight;
    }
    SetAnchoredPosition(QPointF(AnchoredPosition().x(), -(inset + TOP_GAP)));
}
