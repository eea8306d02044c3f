/*
 * Turns the system's safe rectangle and the banner's share into anchors on a sibling view. Start
 * looks that view up once, and each later size change recomputes the anchors. The banner source is
 * shared by all checkers, and installing a new one does not by itself refresh them.
 */
#include "safe_area_checker.h"

#include "platform/screen.h"
#include "dialogs/ui_utils.h"

#include <exception>
#include <utility>

SafeAreaChecker::SafeAreaChecker(QQuickItem* parent) : View(parent) {}

SafeAreaChecker::BannerFraction& SafeAreaChecker::BannerSource() {
    static BannerFraction source;
    return source;
}

SafeAreaChecker::BannerFraction SafeAreaChecker::SetBannerFraction(BannerFraction source) {
    return std::exchange(BannerSource(), std::move(source));
}

double SafeAreaChecker::BannerShare() { return BannerSource() ? BannerSource()() : 0.0; }

void SafeAreaChecker::Start() {
    safeArea = UIUtils::FindSafeArea(parentItem());
    UpdateSafeArea();
}

void SafeAreaChecker::OnRectSizeChanged() {
    // Before Start the safe area has not been looked up, so there is nothing to fit.
    if (IsStarted()) UpdateSafeArea();
}

void SafeAreaChecker::UpdateSafeArea() {
    if (!safeArea) return;
    try {
        const QRectF area = Screen::SafeArea();
        const double w = Screen::Width();
        const double h = Screen::Height();
        // Without a display there is nothing to fit to: the anchors keep their last values.
        if (w <= 0 || h <= 0) return;
        double f = BannerShare();
        if (ignoreLandscapeBanner && w > h) f = 0.0;
        // Anchors are fractions with y counted from the bottom. On a 2000 high screen, an area
        // from 60 to 1920 with a banner share of 0.05 gives 0.08 to 0.96.
        safeArea->SetAnchors(QPointF(area.x() / w, area.y() / h + f),
                             QPointF((area.x() + area.width()) / w, (area.y() + area.height()) / h));
    } catch (const std::exception&) {
        // The anchors keep their last values.
    }
}
