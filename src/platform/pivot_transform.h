#pragma once

#include <QPointF>
#include <QQuickItem>

// Scales and rotates an item about an arbitrary point of its own (its pivot), as Qt's
// transformOrigin cannot. Rotation is counter-clockwise in degrees, as in the game's layouts.
class PivotTransform : public QQuickTransform {
    Q_OBJECT

public:
    explicit PivotTransform(QObject* parent = nullptr) : QQuickTransform(parent) {}

    // `origin` in item coordinates (y down).
    void Set(QPointF origin, QPointF scale, double rotation);
    bool IsIdentity() const;
    void applyTo(QMatrix4x4* matrix) const override;

private:
    QPointF origin;
    QPointF scale{1.0, 1.0};
    double rotation = 0.0;
};
