#pragma once

#include "model/color.h"
#include "dialogs/dialog_controller.h"

#include <QString>
#include <QVariantList>

#include <array>

// The slot dialog: the player picks one of the five custom-puzzle slots; free slots are marked
// in green. A pick answers the slot's number and leaves the dialog open, as the receiver may ask
// a further question over it; the cancel button closes it.
class SlotInputController : public DialogController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList slotTexts READ SlotTexts CONSTANT)
    Q_PROPERTY(QVariantList slotColors READ SlotColors NOTIFY slotColorsChanged)

public:
    static constexpr int NUM_SLOTS = 5;
    // The text colour of a slot marked free.
    static constexpr Color EMPTY_SLOT_COLOR{0.4f, 1.0f, 0.0f, 1.0f};
    static constexpr Color SLOT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

    explicit SlotInputController(QQuickItem* parent = nullptr);

    void SetMessage(const QString& msg, QObject* msgObj, const QString& method);
    // Marks slot `num` (1-5) as free.
    void EmptySlot(int num);

    // Bound to the slots 1-5.
    Q_INVOKABLE void SlotPressed(int num);
    // Bound to the cancel button.
    Q_INVOKABLE void ButtonPressed();

    QStringList SlotTexts() const;
    QVariantList SlotColors() const;

signals:
    void slotColorsChanged();

private:
    QString msgMethod;
    std::array<Color, NUM_SLOTS> slotColor;
};
