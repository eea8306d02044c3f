/*
 * Holds the looks of one thumbnail for QML to bind to and reports to a target object when its
 * toggle goes on. The setters store a value and emit looksChanged, while the on state is kept in
 * the toggle item itself. SetGroup, SetOn and IsOn therefore do nothing, or answer false, until
 * the toggle is set.
 */
#include "selectable_thumb.h"

#include "platform/notifications.h"
#include "screen/cell_controller.h"

#include <QQmlListReference>

#include <algorithm>

SelectableThumb::SelectableThumb(QQuickItem* parent) : View(parent) {}

void SelectableThumb::SetClickMsg(QObject* msgObj, const char* msg, int msgNum) {
    clickMsgObj = msgObj;
    clickMsg = msg;
    clickMsgNum = msgNum;
}

void SelectableThumb::ToggleChanged() {
    // Choosing another thumbnail of a group also switches the old one off; that change is not
    // reported.
    if (IsOn() && clickMsgObj && !clickMsg.isEmpty()) Notifications::SendTo(clickMsgObj, clickMsg.constData(), clickMsgNum);
}

void SelectableThumb::SetColor(const QColor& color) {
    backColor = color;
    backShown = true;
    emit looksChanged();
}

void SelectableThumb::SetImage(const QString& sprite) {
    image = sprite;
    emit looksChanged();
}

void SelectableThumb::SetCells(int num) {
    const int row = std::clamp(num, 1, CellController::NUM_STYLES) - 1;
    const auto& backs = CellController::DIGIT_BACKS[row];
    const bool digitColoured = CellController::IsDigitColoured(row);
    cellBacks.clear();
    for (int k = 0; k < CellController::NUM_NOTES; ++k) {
        // Coloured styles take entries 1 upward, one per digit. The others alternate entries 1 and
        // 2, giving a checkerboard.
        const Color& c = digitColoured ? backs[k + 1] : backs[k % 2 == 0 ? 1 : 2];
        cellBacks.append(CellController::ToQColor(c));
    }
    cellText = CellController::ToQColor(CellController::DIGIT_COLORS[row][0]);
    cellsShown = true;
    emit looksChanged();
}

void SelectableThumb::SetText(const QString& text) {
    label = text;
    emit looksChanged();
}

void SelectableThumb::SetGroup(QObject* group) {
    if (!group || !toggle) return;
    QQmlListReference buttons(group, "buttons");
    if (buttons.isValid() && buttons.canAppend()) buttons.append(toggle);
}

void SelectableThumb::SetOn(bool on) {
    if (toggle) toggle->setProperty("checked", on);
}

bool SelectableThumb::IsOn() const { return toggle && toggle->property("checked").toBool(); }
