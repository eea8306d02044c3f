/*
 * Turns button presses, keys and clicks on the text into answers sent through DialogController. A
 * plain notice closes with button 2; once AddButton has made an answer button, closing moves to
 * button 3. For this reason answer buttons must be added before SetClose is called, or the closing
 * label lands on button 2 and is hidden or replaced. Escape stands for the closing button and
 * Enter for the primary one.
 */
#include "message_box_controller.h"

#include "platform/input.h"

#include "model/game_options.h"

#include <algorithm>

namespace {
// The answers the game's questions give their buttons, for the translation tools: a button's
// label is translated when it is set.
[[maybe_unused]] constexpr const char* BUTTON_LABELS[] = {
    QT_TRANSLATE_NOOP("MessageBoxController", "Yes"), QT_TRANSLATE_NOOP("MessageBoxController", "No"),
    QT_TRANSLATE_NOOP("MessageBoxController", "Rate"), QT_TRANSLATE_NOOP("MessageBoxController", "Not now"),
    QT_TRANSLATE_NOOP("MessageBoxController", "Review"),
};
}  // namespace

MessageBoxController::MessageBoxController(QQuickItem* parent) : DialogController(parent) {
    // The labels the box comes with: a plain notice is closed with "OK".
    btnText = {tr("OK"), tr("OK"), tr("Cancel")};
}

void MessageBoxController::SetBoxLow() { SetBoxAnchor(BOX_LOW); }

void MessageBoxController::SetBoxAnchor(QPointF anchor) {
    boxAnchor = anchor;
    emit boxAnchorChanged();
}

void MessageBoxController::SetBeside(QQuickItem* item) {
    beside = item;
    emit boxAnchorChanged();
}

QString& MessageBoxController::MsgMethod(int num) {
    return num == 1 ? msgMethod1 : num == 2 ? msgMethod2 : msgMethod3;
}

void MessageBoxController::SetButton(int num, const QString& label, const QString& method) {
    // Buttons count from 1 and the arrays from 0, so num must be 1 to 3.
    const size_t i = static_cast<size_t>(num - 1);
    btnText[i] = tr(label.toUtf8().constData());
    MsgMethod(num) = method;
    btnShown[i] = true;
}

void MessageBoxController::AddButton(const QString& label, const QString& method, bool keep) {
    // The first answer hides button 2 and shows button 3 for closing. A second answer brings
    // button 2 back through SetButton, and a third is ignored.
    if (answerButtons == 0) {
        SetButton(1, label, method);
        keepDialog1 = keep;
        btnShown[1] = false;
        btnShown[2] = true;
    } else if (answerButtons == 1) {
        SetButton(2, label, method);
        keepDialog2 = keep;
    } else {
        return;
    }
    ++answerButtons;
    emit buttonsChanged();
}

void MessageBoxController::SetClose(const QString& label, const QString& method) {
    SetButton(answerButtons > 0 ? 3 : 2, label, method);
    emit buttonsChanged();
}

void MessageBoxController::ShowAskOption() {
    askOptionShown = true;
    // The tick is the reverse of the option: while hints are confirmed the box is unticked.
    askTicked = !GameOptions::confirmHints;
    emit askOptionChanged();
}

void MessageBoxController::ToggleAskOption() {
    GameOptions::confirmHints = !GameOptions::confirmHints;
    GameOptions::Flush();
    askTicked = !GameOptions::confirmHints;
    emit askOptionChanged();
}

int MessageBoxController::NumButtons() const {
    return static_cast<int>(std::count(btnShown.begin(), btnShown.end(), true));
}

// Without an answer button this is button 2, the one that closes a plain notice.
int MessageBoxController::PrimaryButton() const { return btnShown[0] ? 1 : 2; }

void MessageBoxController::SetTextClick(const QString& method) {
    textMethod = method;
    emit textClickableChanged();
}

void MessageBoxController::TextPressed() { SendAnswer(textMethod); }

void MessageBoxController::Update() {
    if (!isVisible() || IsDestroyed()) return;
    // The key that brought the box (the back key on a menu) is not an answer to it.
    if (!keysArmed) {
        keysArmed = true;
        return;
    }
    if (Input::GetKeyDown(Input::KeyCode::Escape)) {
        Input::Use(Input::KeyCode::Escape);
        ButtonPressed(answerButtons > 0 ? 3 : 2);
    } else if (Input::GetKeyDown(Input::KeyCode::Enter)) {
        Input::Use(Input::KeyCode::Enter);
        ButtonPressed(PrimaryButton());
    }
}

void MessageBoxController::ButtonPressed(int num) {
    const QPointer<MessageBoxController> self(this);  // a receiver may delete the box
    if (num == 1 || num == 2) {
        const QString& method = MsgMethod(num);
        // Copied before the answer is sent, because the receiver may delete the box and its
        // members with it.
        const bool keep = num == 1 ? keepDialog1 : keepDialog2;
        if (!method.isEmpty()) {
            SendAnswer(method);
            // A kept box stays open only if it had a method to send; with an empty method the
            // press closes it whatever keep says.
            if (keep || !self) return;
        }
    } else if (num == 3) {
        SendAnswer(msgMethod3);
        if (!self) return;
    }
    Close();
}
