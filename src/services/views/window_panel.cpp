#include "window_panel.h"

#include "platform/notifications.h"

#include <QPointer>

WindowPanel::WindowPanel(QQuickItem* parent) : View(parent) {}

void WindowPanel::CloseWindow() {
    if (IsDestroyed()) return;
    // Destroying takes the panel out of the view tree, so the notice starts at its parent.
    const QPointer<QQuickItem> above = parentItem();
    View::Destroy(this);
    if (above) Notifications::SendUp(above, "WindowClosed");
}
