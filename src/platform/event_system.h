#pragma once

#include "platform/view.h"

// The root view of a scene that holds its input settings: how far, in pixels, a press must move
// before it counts as a drag (for scroll views and drag handlers).
class EventSystem : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int dragThreshold READ DragThreshold WRITE SetDragThreshold NOTIFY dragThresholdChanged)

public:
    explicit EventSystem(QQuickItem* parent = nullptr);

    int DragThreshold() const;
    void SetDragThreshold(int pixels);

signals:
    void dragThresholdChanged();
};
