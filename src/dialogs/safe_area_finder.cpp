/*
 * Follows a canvas's children and republishes its safe area whenever the lookup gives a different
 * item.
 */
#include "safe_area_finder.h"

#include "dialogs/ui_utils.h"
#include "platform/view.h"

SafeAreaFinder::SafeAreaFinder(QObject* parent) : QObject(parent) {}

void SafeAreaFinder::SetCanvas(QQuickItem* value) {
    if (value == canvas) return;
    disconnect(childrenWatch);
    canvas = value;
    if (canvas) childrenWatch = connect(canvas, &QQuickItem::childrenChanged, this, &SafeAreaFinder::Update);
    Update();
    // Sent even if the area is unchanged, because the canvas property shares this signal.
    emit areaChanged();
}

void SafeAreaFinder::Update() {
    QQuickItem* found = UIUtils::FindSafeArea(canvas);
    if (found == area) return;
    area = found;
    emit areaChanged();
}
