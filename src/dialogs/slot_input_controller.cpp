/*
 * Keeps one text colour per slot and sends the picked slot's number to a receiver. SetMessage
 * stores the receiver and the method name that SlotPressed uses, so it has to come before the
 * first pick.
 */
#include "slot_input_controller.h"

#include <QColor>

SlotInputController::SlotInputController(QQuickItem* parent) : DialogController(parent) {
    slotColor.fill(SLOT_COLOR);
}

void SlotInputController::SetMessage(const QString& msg, QObject* msgObj, const QString& method) {
    ShowText(msg);
    SetMsgObj(msgObj);
    msgMethod = method;
}

void SlotInputController::EmptySlot(int num) {
    if (num < 1 || num > NUM_SLOTS) return;
    // Slots count from 1 and the array from 0: slot 5 is element 4.
    slotColor[static_cast<size_t>(num - 1)] = EMPTY_SLOT_COLOR;
    emit slotColorsChanged();
}

void SlotInputController::SlotPressed(int num) { SendAnswer(msgMethod, num); }

void SlotInputController::ButtonPressed() { Close(); }

QStringList SlotInputController::SlotTexts() const {
    QStringList texts;
    for (int i = 1; i <= NUM_SLOTS; ++i) texts.append(QString::number(i));
    return texts;
}

QVariantList SlotInputController::SlotColors() const {
    QVariantList colors;
    for (const Color& c : slotColor) colors.append(QColor::fromRgbF(c.r, c.g, c.b, c.a));
    return colors;
}
