#include "pivot_transform.h"

#include <QMatrix4x4>

void PivotTransform::Set(QPointF newOrigin, QPointF newScale, double newRotation) {
    if (newOrigin == origin && newScale == scale && newRotation == rotation) return;
    origin = newOrigin;
    scale = newScale;
    rotation = newRotation;
    update();
}

bool PivotTransform::IsIdentity() const { return scale == QPointF(1.0, 1.0) && rotation == 0.0; }

void PivotTransform::applyTo(QMatrix4x4* matrix) const {
    if (IsIdentity()) return;
    matrix->translate(float(origin.x()), float(origin.y()));
    // Item coordinates point y down, so a counter-clockwise turn on screen is a negative angle.
    matrix->rotate(float(-rotation), 0.0f, 0.0f, 1.0f);
    matrix->scale(float(scale.x()), float(scale.y()));
    matrix->translate(float(-origin.x()), float(-origin.y()));
}
