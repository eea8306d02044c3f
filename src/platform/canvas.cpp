/*
 * Fits the canvas to its parent by scaling the item and sizing it in units. PlaceInParent picks
 * the reference for the parent's shape, asks ScaleFor for the factor and applies it; the setters
 * reach it through Refit when a value really changes.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(QQuickItem* parent) : View(parent) {
    SetRectDriven(false);
    // Scaling from the top-left corner keeps the canvas at its parent's origin.
    setTransformOrigin(QQuickItem::TopLeft);
}

double Canvas::ScaleFor(QSizeF windowSize, QSizeF reference, ScaleMode mode, double matchValue) {
    // A side without length has no usable ratio; 1.0 also keeps PlaceInParent from dividing by
    // zero.
    if (windowSize.width() <= 0 || windowSize.height() <= 0 || reference.width() <= 0 ||
        reference.height() <= 0) {
        return 1.0;
    }
    const double sx = windowSize.width() / reference.width();
    const double sy = windowSize.height() / reference.height();
    switch (mode) {
        case ScaleMode::Expand: return std::min(sx, sy);
        case ScaleMode::Shrink: return std::max(sx, sy);
        case ScaleMode::MatchWidthOrHeight: break;
    }
    const double t = std::clamp(matchValue, 0.0, 1.0);
    // Blending logarithms makes opposite ratios cancel out: 2 and 0.5 at a match of 0.5 give 1,
    // where a plain average would give 1.25.
    return std::exp2((1.0 - t) * std::log2(sx) + t * std::log2(sy));
}

void Canvas::SetSortingOrder(int order) {
    if (sortingOrder == order) return;
    sortingOrder = order;
    setZ(order);
    emit sortingOrderChanged();
}

void Canvas::SetReferencePortrait(QSizeF size) {
    if (referencePortrait == size) return;
    referencePortrait = size;
    Refit();
}

void Canvas::SetReferenceLandscape(QSizeF size) {
    if (referenceLandscape == size) return;
    referenceLandscape = size;
    Refit();
}

void Canvas::SetScaleMode(ScaleMode mode) {
    if (scaleMode == mode) return;
    scaleMode = mode;
    Refit();
}

void Canvas::SetMatchWidthOrHeight(double value) {
    if (match == value) return;
    match = value;
    Refit();
}

void Canvas::Refit() {
    if (parentItem()) PlaceInParent(parentItem()->size());
    // Sent even when the scale stays the same, since the reference, mode and match properties
    // share this signal.
    emit scalingChanged();
}

void Canvas::PlaceInParent(QSizeF parentSize) {
    const bool wide = parentSize.width() > parentSize.height();
    const double s = ScaleFor(parentSize, wide ? referenceLandscape : referencePortrait, scaleMode, match);
    const bool changed = s != scaleFactor || wide != landscape;
    scaleFactor = s;
    landscape = wide;
    setPosition(QPointF(0, 0));
    setScale(s);
    // Dividing by the scale makes the scaled item cover the parent exactly: a 390x844 parent with
    // the default settings has scale 0.8125 and a width of 480 units.
    setSize(QSizeF(parentSize.width() / s, parentSize.height() / s));
    if (changed) emit scalingChanged();
}
