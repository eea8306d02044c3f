/*
 * Fills the achievements panel with rows, works out the share earned, and shows or hides rows by
 * two toggles. Start makes the rows in three passes over the achievements, one per state, which
 * gives the list its order, and then applies the filter. Closing destroys the panel and tells its
 * parent.
 */
#include "ach_panel_controller.h"

#include "platform/input.h"
#include "platform/notifications.h"
#include "menus/ach_item.h"
#include "dialogs/ui_utils.h"

namespace {
bool IsOn(const QQuickItem* toggle) { return toggle && toggle->property("checked").toBool(); }
}  // namespace

AchPanelController::AchPanelController(QQuickItem* parent) : View(parent) {}

void AchPanelController::Start() {
    UIUtils::AdjustThreshold();
    AddItems(Achievements::AchState::Done);
    // Must be read between the passes, while the list holds earned rows only. With 12 earned out
    // of 40, the fill is 0.3 and the text "12/40".
    const auto done = static_cast<int>(list.size());
    AddItems(Achievements::AchState::Visible);
    AddItems(Achievements::AchState::Hidden);
    const auto total = static_cast<int>(Achievements::allItems.size());
    progressFill = total > 0 ? static_cast<double>(done) / total : 0.0;
    progressText = QStringLiteral("%1/%2").arg(done).arg(total);
    emit progressChanged();
    ApplyFilter();
}

void AchPanelController::AddItems(Achievements::AchState state) {
    if (!listContainer || !itemTemplate) return;
    for (const Achievements::Item& ach : Achievements::allItems) {
        if (ach.state != state) continue;
        auto* item = View::InstantiateAs<AchItem>(itemTemplate, listContainer);
        if (!item) continue;
        item->setObjectName(QStringLiteral("AchItem%1").arg(list.size()));
        item->SetLocalScale(1.0);
        item->SetAch(ach);
        list.append(item);
    }
}

void AchPanelController::ApplyFilter() {
    const bool done = IsOn(showDone);
    const bool hidden = IsOn(showHidden);
    for (const auto& item : list) {
        if (!item) continue;
        bool wanted = true;
        // Rows in the Visible state match neither test and stay shown whatever the toggles say.
        if (item->state == Achievements::AchState::Hidden) wanted = hidden;
        if (item->state == Achievements::AchState::Done) wanted = done;
        if (item->isVisible() != wanted) item->setVisible(wanted);
    }
}

void AchPanelController::Update() {
    if (Input::GetKeyDown(Input::KeyCode::Escape)) ExitAchievements();
}

void AchPanelController::ExitAchievements() {
    // Keeps a panel that is already destroyed from sending WindowClosed again.
    if (IsDestroyed()) return;
    // The parent is taken before the panel is destroyed; the QPointer turns null if the parent
    // itself goes away.
    const QPointer<QQuickItem> parent = parentItem();
    View::Destroy(this);
    if (parent) Notifications::SendUp(parent, "WindowClosed");
}
