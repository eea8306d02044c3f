#include "stats_window.h"

#include "platform/input.h"
#include "platform/notifications.h"

#include <QPointer>

StatsWindow::StatsWindow(QQuickItem* parent) : View(parent) {}

void StatsWindow::LayoutGrid() {
    const int wanted = width() > height() ? 3 : 2;
    if (wanted == columns) return;
    columns = wanted;
    emit columnsChanged();
}

void StatsWindow::OnRectSizeChanged() { LayoutGrid(); }

void StatsWindow::Update() {
    if (Input::GetKeyDown(Input::KeyCode::Escape)) CloseStats();
}

void StatsWindow::CloseStats() {
    if (IsDestroyed()) return;
    const QPointer<QQuickItem> above = parentItem();
    View::Destroy(this);
    if (above) Notifications::SendUp(above, "WindowClosed");
}
