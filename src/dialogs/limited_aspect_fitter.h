#pragma once

#include "platform/view.h"

#include <QRectF>

// A layout area that fills its parent but keeps its long side at most MAX_ASPECT times its
// short side, narrowed or shortened about its pivot, so that menus do not stretch on very tall
// or very wide screens. It drives its own anchors, anchored position and size.
class LimitedAspectFitter : public View {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double MAX_ASPECT = 2.0;

    explicit LimitedAspectFitter(QQuickItem* parent = nullptr);

    // Fits the area to its parent; nothing to do while the parent's rectangle is unchanged.
    void UpdateSize();

protected:
    void Start() override;
    void OnRectSizeChanged() override;
    void PlaceInParent(QSizeF parentSize) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // The parent's rectangle (position and size) at the last fit.
    QRectF parentSize;
};
