/*
 * Collects digits one press at a time and hands the resulting number to a receiver named by
 * method. Hardware keys polled in Update go through KeyPressed and ButtonPressed, the same two
 * entry points the on-screen controls use, so both follow one set of rules. SetMessage has to come
 * first, as it supplies the question, the default and the receiver that those two rely on.
 */
#include "number_input_controller.h"

#include "platform/input.h"

#include "model/game_manager.h"
#include "dialogs/ui_utils.h"

NumberInputController::NumberInputController(QQuickItem* parent) : DialogController(parent) {}

void NumberInputController::SetMessage(const QString& msg, QObject* msgObj, const QString& method) {
    defaultVal = GameManager::GetLastPuzzleId();
    QString text = msg;
    if (defaultVal >= 0) {
        text += QStringLiteral("\n<size=18><color=#ffff33>%1</color></size>").arg(tr("Last viewed was #%1").arg(defaultVal));
    }
    question = text;
    tooLong = false;
    ShowText(question);
    SetMsgObj(msgObj);
    msgMethod = method;
    emit defaultChanged();
}

void NumberInputController::Update() {
    // Enter confirms, as the OK button; the back key closes, as the close button.
    if (Input::GetKeyDown(Input::KeyCode::Enter)) {
        Input::Use(Input::KeyCode::Enter);
        ButtonPressed(1);
        return;
    }
    if (Input::GetKeyDown(Input::KeyCode::Escape)) {
        Input::Use(Input::KeyCode::Escape);
        ButtonPressed(2);
        return;
    }
    const int key = UIUtils::KeyboardNumber();
    if (key >= 0) KeyPressed(key);
}

void NumberInputController::KeyPressed(int num) {
    const bool digit = num >= 0 && num <= 9;
    const bool refused = digit && numBuilder.size() >= MAX_DIGITS;
    // The text is rebuilt only when the refusal state flips. With nine digits typed, a tenth adds
    // the note and further digits change nothing; a delete then removes the note and the ninth
    // digit.
    if (refused != tooLong) {
        tooLong = refused;
        ShowText(tooLong ? question + QStringLiteral("\n<size=18><color=#ff8a80>%1</color></size>").arg(tr(TOO_LONG_NOTE)) : question);
    }
    if (refused) return;
    if (digit) {
        numBuilder += QChar(u'0' + num);
    } else {
        if (numBuilder.isEmpty()) return;
        numBuilder.chop(1);
    }
    emit typedChanged();
}

void NumberInputController::ButtonPressed(int num) {
    if (num != 1) {
        Close();
        return;
    }
    bool ok = false;
    // Nine digits reach at most 999999999, which fits an int, so the conversion fails only for an
    // empty field. The default then stands in, or -1 when there is none.
    const int typed = numBuilder.toInt(&ok);
    const int value = ok ? typed : defaultVal;
    const QPointer<NumberInputController> self(this);  // a receiver may delete the dialog
    SendAnswer(msgMethod, value);
    if (self && (msgMethod.isEmpty() || value < 0)) Close();
}
