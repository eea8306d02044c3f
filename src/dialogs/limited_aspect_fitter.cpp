#include "limited_aspect_fitter.h"

LimitedAspectFitter::LimitedAspectFitter(QQuickItem* parent) : View(parent) {}

void LimitedAspectFitter::Start() { UpdateSize(); }

void LimitedAspectFitter::OnRectSizeChanged() { UpdateSize(); }

void LimitedAspectFitter::PlaceInParent(QSizeF size) {
    View::PlaceInParent(size);
    // Checked on every placement too: a size held at 0 under the old fit would not change and so
    // would not tell of a new parent.
    UpdateSize();
}

void LimitedAspectFitter::itemChange(ItemChange change, const ItemChangeData& value) {
    View::itemChange(change, value);
    if (change == ItemEnabledHasChanged && value.boolValue) UpdateSize();
}

void LimitedAspectFitter::UpdateSize() {
    if (!isEnabled() || IsDestroyed()) return;
    QQuickItem* parent = parentItem();
    if (!parent) return;
    // Compared as 32-bit floats, so that rounding noise of the layout is no change.
    const QRectF current(static_cast<float>(parent->x()), static_cast<float>(parent->y()),
                         static_cast<float>(parent->width()), static_cast<float>(parent->height()));
    if (current == parentSize) return;
    parentSize = current;

    const double w = current.width();
    const double h = current.height();
    const double dx = w > MAX_ASPECT * h ? MAX_ASPECT * h - w : 0.0;
    const double dy = h > MAX_ASPECT * w ? MAX_ASPECT * w - h : 0.0;
    RectTransform fit = Rect();
    fit.anchorMin = QPointF(0.0, 0.0);
    fit.anchorMax = QPointF(1.0, 1.0);
    fit.anchoredPosition = QPointF(0.0, 0.0);
    fit.sizeDelta = QPointF(dx, dy);
    SetRect(fit);
}
