/*
 * Measures the laid-out items of a running game window and reports misfits as GoogleTest failures.
 * Each check first forces layout, by drawing a frame or polishing items, and then compares
 * rectangles in scene coordinates, so nested, moved or scaled items are judged where they appear.
 * The control check repeats its pass at two text sizes through a process-wide setting, and the
 * fixture resets process-wide state on both sides of a test.
 */
#include "harness/looks_checks.h"

#include "model/game_manager.h"
#include "platform/text_scale.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <vector>

namespace {
// Whether `item` is of the class `type` or derives from it: a C++ class, or a type of the game's
// QML module (whose classes are named after their file, "GameButton_QMLTYPE_12").
bool IsOfType(const QObject* item, const QString& type) {
    const QByteArray name = type.toLatin1();
    // The full separator keeps longer names apart: "GameButton" matches "GameButton_QMLTYPE_12"
    // but not "GameButtonRow_QMLTYPE_3".
    const QByteArray fromFile = name + "_QMLTYPE_";
    for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray className(meta->className());
        if (className == name || className.startsWith(fromFile)) return true;
    }
    return false;
}

void ExpectControlsFitNow(AppHarness& harness, QSize window, const LooksRule& rule) {
    // Positioners place their children when the window is next drawn.
    harness.Grab();
    // Slack widens the window on all four sides: 0.5 turns 390x844 into -0.5 to 390.5 by -0.5 to
    // 844.5.
    const QRectF bounds = QRectF(QPointF(0, 0), QSizeF(window)).adjusted(-rule.slack, -rule.slack, rule.slack, rule.slack);
    for (QQuickItem* item : harness.Window()->contentItem()->findChildren<QQuickItem*>()) {
        bool checked = false;
        for (const QString& type : rule.types) checked = checked || IsOfType(item, type);
        if (!checked || item->objectName().isEmpty()) continue;
        bool shown = true;
        for (QQuickItem* p = item; p; p = p->parentItem()) shown = shown && p->isVisible();
        if (!shown) continue;
        const std::string name = item->objectName().toStdString();
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_TRUE(bounds.contains(r)) << name << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_GE(r.height(), rule.minHeight ? rule.minHeight(item) : 48.0) << name;
        // An item without this property yields a null pointer here and skips the label check. Half
        // a pixel absorbs rounding of text widths.
        if (auto* content = item->property("contentItem").value<QQuickItem*>()) {
            EXPECT_LE(content->implicitWidth(), content->width() + 0.5) << name;
        }
    }
}
}  // namespace

// Failed EXPECTs do not return, so the old setting is put back even when controls misfit and later
// checks start from it.
void ExpectControlsFit(AppHarness& harness, QSize window, const LooksRule& rule) {
    const double before = TextScale::Current();
    for (const double setting : {1.0, 1.5}) {
        SCOPED_TRACE("system text size " + std::to_string(static_cast<int>(setting * 100)) + " %");
        TextScale::SetSystemSetting(setting);
        harness.Settle();
        ExpectControlsFitNow(harness, window, rule);
    }
    TextScale::SetSystemSetting(before);
    harness.Settle();
}

QRectF BannerRect(const AppHarness& harness) {
    const QQuickItem* banner = harness.Find(QStringLiteral("BannerAd"));
    if (!banner) return {};
    for (const QQuickItem* p = banner; p; p = p->parentItem()) {
        if (!p->isVisible()) return {};
    }
    return banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
}

void ExpectAboveBanner(const AppHarness& harness, const QQuickItem* item, const char* what) {
    ASSERT_NE(item, nullptr) << what;
    // Positioners place their children when the window next polishes its items.
    std::vector<QQuickItem*> chain;
    for (QQuickItem* p = const_cast<QQuickItem*>(item); p; p = p->parentItem()) chain.push_back(p);
    // Outermost first, because a parent's positioner moves its children: the item's place is final
    // only once its ancestors are polished.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ensurePolished();
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    EXPECT_LE(r.bottom(), harness.Window()->height() + 0.5) << what << " below the window";
    const QRectF banner = BannerRect(harness);
    // Only an overlap is judged, with half a pixel allowed: for a banner top of 794, a bottom of
    // 794.4 passes and 795 fails.
    if (!banner.isEmpty() && r.intersects(banner)) {
        EXPECT_LE(r.bottom(), banner.top() + 0.5) << what << " under the banner";
    }
}

void SaveLooks(AppHarness& harness, const QString& name, QSize window) {
    const QString out = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    if (out.isEmpty()) return;
    QDir().mkpath(out);
    const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(out, name).arg(window.width()).arg(window.height());
    EXPECT_TRUE(harness.SaveScreenshot(file)) << file.toStdString();
}

// The harness member is built before this body runs, and the reset precedes the assignments so
// that it cannot undo them.
WindowLooksTest::WindowLooksTest() : harness(GetParam()) {
    ProcessState::ResetAll();
    GameManager::lastPlayDay = 20000;
    GameManager::hintPoints = 25;
    GameManager::solveTickets = 3;
}

// Runs before the harness member is destroyed, so the app still exists during the reset.
WindowLooksTest::~WindowLooksTest() { ProcessState::ResetAll(); }
