#pragma once

#include "harness/app_harness.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

class QQuickItem;

// What the looks tests check of every screen: each named control of the given types that is
// shown lies inside the window, is tall enough to tap and has room for its whole label, with
// the system's text size at 100 % and at 150 %.
struct LooksRule {
    // Classes of the controls to check, with what derives from them: C++ classes or the game's
    // QML types.
    QStringList types{QStringLiteral("GameButton"), QStringLiteral("QQuickAbstractButton")};
    // The least height in pixels of a control; 48 unless the function says otherwise.
    std::function<double(const QQuickItem*)> minHeight;
    // Pixels a control may reach past the window's edge (rounding of fractional layouts).
    double slack = 0.0;
};

void ExpectControlsFit(AppHarness& harness, QSize window, const LooksRule& rule = {});

// Where the banner advert shows in the window, or an empty rectangle when none shows.
QRectF BannerRect(const AppHarness& harness);
// The item lies inside the window and wholly above the banner advert when one shows.
void ExpectAboveBanner(const AppHarness& harness, const QQuickItem* item, const char* what);

// Saves the window as <NUMERELLA_SCREENSHOT_DIR>/<name>-<W>x<H>.png when that variable is set.
void SaveLooks(AppHarness& harness, const QString& name, QSize window);

// A looks test's fixture: the game in a window of the parameter's size, on a fresh state that
// has played before (no first-run message) and holds some hint points and tickets to show.
class WindowLooksTest : public ::testing::TestWithParam<QSize> {
protected:
    WindowLooksTest();
    ~WindowLooksTest() override;

    AppHarness harness;
};
