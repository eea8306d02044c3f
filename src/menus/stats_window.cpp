/*
 * Picks the column count from the window's shape, opens the review of the last solved puzzle and
 * closes the window on Escape or on request.
 */
#include "stats_window.h"

#include "platform/input.h"
#include "model/last_solved.h"
#include "platform/notifications.h"
#include "dialogs/review_controller.h"

#include <QPointer>

StatsWindow::StatsWindow(QQuickItem* parent) : View(parent) {}

void StatsWindow::LayoutGrid() {
    // A square window counts as tall: 800 by 600 gives 3 columns, 600 by 600 gives 2.
    const int wanted = width() > height() ? 3 : 2;
    if (wanted == columns) return;
    columns = wanted;
    emit columnsChanged();
}

void StatsWindow::OnRectSizeChanged() { LayoutGrid(); }

void StatsWindow::Update() {
    // While the review shows it has the keys, so the back key closes it and not the window.
    if (Input::GetKeyDown(Input::KeyCode::Escape)) CloseStats();
}

bool StatsWindow::CanReview() const { return reviewTemplate && LastSolved::Load(reviewMode).has_value(); }

void StatsWindow::ShowReview() {
    const std::optional<LastSolved::Entry> last = LastSolved::Load(reviewMode);
    if (!last || !reviewTemplate || IsDestroyed()) return;
    if (auto* review = InstantiateAs<ReviewController>(reviewTemplate, this))
        review->Open(last->givens, last->secs, last->hints, nullptr, QString());
}

void StatsWindow::CloseStats() {
    if (IsDestroyed()) return;
    // Taken before Destroy, while the parent can still be read; the QPointer turns null if the
    // parent is itself deleted, and then no message is sent.
    const QPointer<QQuickItem> above = parentItem();
    View::Destroy(this);
    if (above) Notifications::SendUp(above, "WindowClosed");
}
