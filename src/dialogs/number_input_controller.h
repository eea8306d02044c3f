#pragma once

#include "dialogs/dialog_controller.h"

#include <QString>

// The number dialog: the player types a puzzle's reference number (at most 9 digits) on its
// keypad or a hardware keyboard; a tenth digit is refused with a note under the question. An
// empty field stands for the last viewed puzzle, when there is one. Confirming answers the
// number; a number of 0 or more leaves the dialog open, as the receiver normally goes on to
// another screen.
class NumberInputController : public DialogController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString typedText READ TypedText NOTIFY typedChanged)
    Q_PROPERTY(QString defaultText READ DefaultText NOTIFY defaultChanged)
    Q_PROPERTY(bool defaultShown READ DefaultShown NOTIFY typedChanged)
    Q_PROPERTY(bool hasDefault READ HasDefault NOTIFY defaultChanged)

public:
    static constexpr int MAX_DIGITS = 9;
    // KeyPressed's number for removing the last digit (any value outside 0-9 does).
    static constexpr int DELETE_KEY = 10;
    // Shown under the question while a digit beyond MAX_DIGITS was refused.
    static constexpr const char* TOO_LONG_NOTE = QT_TRANSLATE_NOOP("NumberInputController", "At most 9 digits");

    explicit NumberInputController(QQuickItem* parent = nullptr);

    // Shows `msg`, with the last viewed puzzle's number as the default, and answers `method`
    // on `msgObj` with the number confirmed.
    void SetMessage(const QString& msg, QObject* msgObj, const QString& method);

    // Bound to the digit keys 0-9 and the delete key.
    Q_INVOKABLE void KeyPressed(int num);
    // Bound to the buttons: 1 confirms, any other cancels.
    Q_INVOKABLE void ButtonPressed(int num);

    QString TypedText() const { return numBuilder; }
    QString DefaultText() const { return HasDefault() ? QString::number(defaultVal) : QString(); }
    bool DefaultShown() const { return numBuilder.isEmpty(); }
    bool HasDefault() const { return defaultVal >= 0; }
    int DefaultVal() const { return defaultVal; }
    // The last key pressed was a digit beyond MAX_DIGITS.
    bool TooLong() const { return tooLong; }

signals:
    void typedChanged();
    void defaultChanged();

protected:
    void Update() override;

private:
    QString msgMethod;
    // The message as SetMessage made it, without the too-long note.
    QString question;
    bool tooLong = false;
    // The digits typed so far.
    QString numBuilder;
    int defaultVal = -1;
};
