/*
 * Shows the network's banner and works out its rectangle in window units. A refresh and a new
 * parent size both lead to PlaceInParent(), so the banner follows the advert as well as the
 * window.
 */
#include "banner_ad_controller.h"

#include "platform/screen.h"

#include <QQuickWindow>

#include <algorithm>

BannerAdController::BannerAdController(QQuickItem* parent) : AdViewController(parent) {}

std::optional<HouseAdNetwork::Shown> BannerAdController::Current(const HouseAdNetwork& network) const {
    return network.ShownBanner();
}

double BannerAdController::Unit() const {
    const HouseAdNetwork* network = HouseAdNetwork::Current();
    const double pixelRatio = window() ? window()->devicePixelRatio() : 1.0;
    // With a device scale of 3 and a pixel ratio of 2, one density-independent unit is 1.5 window
    // units.
    return (network ? network->DeviceScale() : 1.0) / pixelRatio;
}

void BannerAdController::Refreshed() {
    setVisible(Shown());
    if (parentItem()) PlaceInParent(parentItem()->size());
}

void BannerAdController::PlaceInParent(QSizeF parentSize) {
    if (!shown) return;
    // The safe area is in pixels with y from the bottom; the parent covers the window.
    const double pixelRatio = window() ? window()->devicePixelRatio() : 1.0;
    const QRectF safe = Screen::SafeArea();
    const double safeLeft = safe.x() / pixelRatio;
    const double safeWidth = safe.width() / pixelRatio;
    const double unit = Unit();
    const double height = shown->size.height * unit;
    const double width = shown->size.fullWidth ? safeWidth : std::min(safeWidth, shown->size.width * unit);
    // In a safe width of 400, a banner 320 wide starts 40 from the left edge. With a parent 800
    // high, a bottom inset of 48 pixels at ratio 2 and a height of 50, its top is at 800 - 24 - 50
    // = 726.
    setPosition(QPointF(safeLeft + (safeWidth - width) / 2.0, parentSize.height() - safe.y() / pixelRatio - height));
    setSize(QSizeF(width, height));
}
