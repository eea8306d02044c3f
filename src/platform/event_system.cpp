/*
 * Exposes Qt's drag distance in physical pixels. The value lives in the application's style hints,
 * so all instances share it.
 */
#include "event_system.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace {
double PixelRatio(const QQuickItem* item) {
    if (item->window()) return item->window()->devicePixelRatio();
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}
}  // namespace

EventSystem::EventSystem(QQuickItem* parent) : View(parent) { SetRectDriven(false); }

int EventSystem::DragThreshold() const {
    if (!qGuiApp) return 0;
    // A distance of 10 at a pixel ratio of 2 reads as 20 pixels.
    return static_cast<int>(std::lround(qGuiApp->styleHints()->startDragDistance() * PixelRatio(this)));
}

void EventSystem::SetDragThreshold(int pixels) {
    // Comparing in pixels avoids a signal when the threshold already has this value.
    if (!qGuiApp || pixels == DragThreshold()) return;
    // Qt measures the distance in device-independent pixels.
    const int logical = std::max(1, static_cast<int>(std::lround(pixels / PixelRatio(this))));
    qGuiApp->styleHints()->setStartDragDistance(logical);
    emit dragThresholdChanged();
}
