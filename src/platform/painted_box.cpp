/*
 * Each setter ignores an equal value; otherwise it stores the new one, emits the change signal and
 * calls update() to schedule a repaint. paint() draws from those fields alone, as one rounded
 * rectangle or, with a border, as a fill and a ring.
 */
#include "platform/painted_box.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

PaintedBox::PaintedBox(QQuickItem* parent) : CrispPaintedItem(parent) {}

void PaintedBox::SetColor(const QColor& value) {
    if (color == value) return;
    color = value;
    emit colorChanged();
    update();
}

void PaintedBox::SetRadius(double value) {
    if (radius == value) return;
    radius = value;
    emit radiusChanged();
    update();
}

void PaintedBox::SetBorderColor(const QColor& value) {
    if (borderColor == value) return;
    borderColor = value;
    emit borderChanged();
    update();
}

void PaintedBox::SetBorderWidth(double value) {
    if (borderWidth == value) return;
    borderWidth = value;
    emit borderChanged();
    update();
}

void PaintedBox::paint(QPainter* painter) {
    const double w = width();
    const double h = height();
    if (w <= 0.0 || h <= 0.0) return;
    // A radius beyond half the shorter side gives round ends: 50 on a 40 by 20 box becomes 10.
    const double corner = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);

    // A fully transparent border counts as none, so the fill then reaches the item's edge.
    const bool bordered = borderWidth > 0.0 && borderColor.alpha() > 0;
    if (!bordered) {
        painter->setBrush(color);
        painter->drawRoundedRect(QRectF(0.0, 0.0, w, h), corner, corner);
        return;
    }
    // The border is the ring between the outline and the outline moved in by its width, so it
    // never spills outside the item and the fill shows through nowhere under it.
    const double bw = std::min(borderWidth, std::min(w, h) / 2.0);
    const QRectF outer(0.0, 0.0, w, h);
    const QRectF inner = outer.adjusted(bw, bw, -bw, -bw);
    // Keeps the ring evenly wide around the corners: corner 10 with border 3 leaves 7 inside.
    const double innerCorner = std::max(0.0, corner - bw);
    QPainterPath outerPath;
    outerPath.addRoundedRect(outer, corner, corner);
    QPainterPath innerPath;
    innerPath.addRoundedRect(inner, innerCorner, innerCorner);
    painter->setBrush(color);
    painter->drawPath(innerPath);
    painter->setBrush(borderColor);
    painter->drawPath(outerPath.subtracted(innerPath));
}
