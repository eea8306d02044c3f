/*
 * Turns anchor-based layout numbers into item rectangles: the sums run in y-up coordinates and
 * only the returned values are flipped to y-down.
 */
#include "rect_transform.h"

QRectF RectTransform::Place(QSizeF parentSize) const {
    const double pw = parentSize.width();
    const double ph = parentSize.height();
    // The anchors' span, in y-up coordinates from the parent's bottom-left corner.
    const double minX = anchorMin.x() * pw;
    const double minY = anchorMin.y() * ph;
    const double spanX = (anchorMax.x() - anchorMin.x()) * pw;
    const double spanY = (anchorMax.y() - anchorMin.y()) * ph;
    const double w = spanX + sizeDelta.x();
    const double h = spanY + sizeDelta.y();
    const double pivotX = minX + spanX * pivot.x() + anchoredPosition.x();
    const double pivotY = minY + spanY * pivot.y() + anchoredPosition.y();
    const double left = pivotX - pivot.x() * w;
    const double bottom = pivotY - pivot.y() * h;
    // The top edge is the parent's height minus the view's upper edge: with ph 100, bottom 10 and
    // h 30, y is 60.
    return QRectF(left, ph - (bottom + h), w, h);
}

QPointF RectTransform::PivotPoint(QSizeF size) const {
    return QPointF(pivot.x() * size.width(), (1.0 - pivot.y()) * size.height());
}
