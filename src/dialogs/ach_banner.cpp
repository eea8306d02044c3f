/*
 * Slides an achievement's banner in from its creation time and, when it has a lifetime, out again.
 * Awake notes the time and Start runs the Slide routine, which turns the banner's age into the
 * appear value through SetAppearAt. Placement is separate: it is redone on each size change, below
 * the safe area or inside a band the puzzle screen names.
 */
#include "ach_banner.h"

#include "platform/engine_clock.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QRectF>

#include <algorithm>

AchBanner::AchBanner(QQuickItem* parent) : View(parent) {}

void AchBanner::SetAch(const Achievements::Item* ach) {
    if (!ach) return;
    const QString name = QCoreApplication::translate("Achievements", ach->name.c_str());
    if (name == title) return;
    title = name;
    emit titleChanged();
}

void AchBanner::Awake() {
    createdAt = EngineClock::Now();
    FollowSafeArea();
}

void AchBanner::Start() {
    // Placed again now that its maker has set it up.
    FollowSafeArea();
    StartRoutine("Slide", Slide());
}

// The cubic curve starts fast and settles: halfway through the slide, appear is 0.875. A lifetime
// shorter than two slides never reaches 1, as the way out caps the way in. The result tells only
// whether the slide-in time has passed.
bool AchBanner::SetAppearAt(double age) {
    double t = std::min(1.0, age / SLIDE_SECONDS);
    if (lifetime > 0.0) t = std::min(t, (lifetime - age) / SLIDE_SECONDS);
    t = std::clamp(t, 0.0, 1.0);
    const double eased = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
    if (eased != appear) {
        appear = eased;
        emit appearChanged();
    }
    return age >= SLIDE_SECONDS;
}

Routine AchBanner::Slide() {
    while (!SetAppearAt(EngineClock::Now() - createdAt)) co_await NextFrame();
    if (lifetime <= 0.0) co_return;
    const double outAt = lifetime - SLIDE_SECONDS;
    if (const double wait = outAt - (EngineClock::Now() - createdAt); wait > 0.0) co_await WaitSeconds(wait);
    for (;;) {
        SetAppearAt(EngineClock::Now() - createdAt);
        // From the end of the lifetime on, t is clamped to 0 and appear is exactly 0, which ends
        // the loop.
        if (appear <= 0.0) co_return;
        co_await NextFrame();
    }
}

void AchBanner::OnRectSizeChanged() { FollowSafeArea(); }

void AchBanner::FollowSafeArea() {
    const QQuickItem* parent = parentItem();
    const int screenHeight = Screen::Height();
    double inset = 0.0;
    // The parent (the canvas, or the scene) covers the whole display.
    if (parent && screenHeight > 0) {
        const QRectF safe = Screen::SafeArea();
        // The safe area's y counts from the bottom of the screen, so what remains above its upper
        // edge is the top inset.
        const double topInsetPixels = screenHeight - (safe.y() + safe.height());
        inset = topInsetPixels * parent->height() / screenHeight;
    }
    SetAnchoredPosition(QPointF(AnchoredPosition().x(), -(inset + TOP_GAP)));
    // Last, because a band replaces the position just set.
    FitNoticeBand();
}

void AchBanner::FitNoticeBand() {
    // A screen that names a band where a notice hides none of its controls (the puzzle screen)
    // has the banner there, scaled down to fit it when it must.
    QQuickItem* parent = parentItem();
    QObject* screen = parent ? parent->findChild<QObject*>(QStringLiteral("PuzzleScreen")) : nullptr;
    QRectF band;
    if (!screen || !QMetaObject::invokeMethod(screen, "NoticeBand", Q_RETURN_ARG(QRectF, band)) || band.isEmpty()) return;
    const QRectF local = parent->mapRectFromScene(band);
    const double natural = height();
    if (natural <= 0 || parent->width() <= 0) return;
    // Never enlarged, and never below half size: a 60-high banner in a 20-high band stays 30 high
    // and overhangs it evenly, unless that would cross the parent's top. QQuickItem's height
    // leaves scale out, so repeated calls don't compound.
    const double scale = std::clamp(local.height() / natural, 0.5, 1.0);
    SetAnchors(QPointF(local.left() / parent->width(), 1.0), QPointF(local.right() / parent->width(), 1.0));
    SetSizeDelta(QPointF(0.0, SizeDelta().y()));
    SetLocalScale(scale);
    SetAnchoredPosition(QPointF(0.0, -std::max(0.0, local.top() + (local.height() - natural * scale) / 2)));
}
