/*
 * Keeps a painted item's texture as large as the pixels it covers. Changes of size, parent, scene
 * or canvas scaling only call polish(), and updatePolish later computes the texture size once,
 * however many changes came before it.
 */
#include "platform/crisp_painted_item.h"

#include "platform/canvas.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

CrispPaintedItem::CrispPaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CrispPaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) polish();
}

void CrispPaintedItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemSceneChange) {
        WatchCanvas();
        polish();
    }
}

void CrispPaintedItem::Refit() {
    WatchCanvas();
    polish();
}

void CrispPaintedItem::RefitAll(QQuickItem* root) {
    if (root == nullptr) return;
    if (auto* painted = qobject_cast<CrispPaintedItem*>(root)) painted->Refit();
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) RefitAll(child);
}

// Finds the nearest canvas among the ancestors and follows its scaling signal. The old connection
// is dropped first, or a former canvas would go on triggering polishes after a move.
void CrispPaintedItem::WatchCanvas() {
    Canvas* found = nullptr;
    for (QQuickItem* item = parentItem(); item != nullptr && found == nullptr; item = item->parentItem())
        found = qobject_cast<Canvas*>(item);
    if (found == canvas) return;
    QObject::disconnect(canvasScaling);
    canvas = found;
    if (canvas != nullptr) canvasScaling = connect(canvas, &Canvas::scalingChanged, this, [this] { polish(); });
}

void CrispPaintedItem::updatePolish() {
    // Units to window pixels: every ancestor's own scale times the screen's pixel ratio.
    double scale = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    // Starts at the item itself, so its own scale counts too.
    for (const QQuickItem* item = this; item != nullptr; item = item->parentItem()) scale *= item->scale();
    // Rounding up avoids a texture smaller than the area: 100 units at scale 0.8125 and pixel
    // ratio 2 need 162.5 pixels and get 163. An empty item still asks for one pixel.
    const QSize wanted(std::max(1, static_cast<int>(std::ceil(width() * scale))),
                       std::max(1, static_cast<int>(std::ceil(height() * scale))));
    if (textureSize() != wanted) setTextureSize(wanted);
}
