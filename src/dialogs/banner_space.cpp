/*
 * Turns the bottom inset from pixels into a share of the height and adds the banner's share,
 * giving 0 for an unknown height or an exception.
 */
#include "banner_space.h"

#include "platform/screen.h"
#include "dialogs/safe_area_checker.h"

#include <algorithm>
#include <exception>

double BannerSpace::Share() {
    try {
        const double h = Screen::Height();
        if (h <= 0) return 0.0;
        // Screen::SafeArea() is in pixels with y from the bottom.
        const double inset = std::max(0.0, Screen::SafeArea().y()) / h;
        return std::clamp(inset + SafeAreaChecker::BannerShare(), 0.0, 1.0);
    } catch (const std::exception&) {
        return 0.0;
    }
}
