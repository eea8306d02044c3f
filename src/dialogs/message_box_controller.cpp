#include "message_box_controller.h"

#include "model/game_options.h"

#include <algorithm>

MessageBoxController::MessageBoxController(QQuickItem* parent) : DialogController(parent) {
    // The labels the box comes with: a plain notice is closed with "OK".
    btnText = {QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("Cancel")};
}

void MessageBoxController::SetBoxLow() { SetBoxAnchor(BOX_LOW); }

void MessageBoxController::SetBoxAnchor(QPointF anchor) {
    boxAnchor = anchor;
    emit boxAnchorChanged();
}

QString& MessageBoxController::MsgMethod(int num) {
    return num == 1 ? msgMethod1 : num == 2 ? msgMethod2 : msgMethod3;
}

void MessageBoxController::SetButton(int num, const QString& label, const QString& method) {
    const size_t i = static_cast<size_t>(num - 1);
    btnText[i] = label;
    MsgMethod(num) = method;
    btnShown[i] = true;
}

void MessageBoxController::AddButton(const QString& label, const QString& method, bool keep) {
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

int MessageBoxController::PrimaryButton() const { return btnShown[0] ? 1 : 2; }

void MessageBoxController::SetTextClick(const QString& method) {
    textMethod = method;
    emit textClickableChanged();
}

void MessageBoxController::TextPressed() { SendAnswer(textMethod); }

void MessageBoxController::ButtonPressed(int num) {
    const QPointer<MessageBoxController> self(this);  // a receiver may delete the box
    if (num == 1 || num == 2) {
        const QString& method = MsgMethod(num);
        const bool keep = num == 1 ? keepDialog1 : keepDialog2;
        if (!method.isEmpty()) {
            SendAnswer(method);
            if (keep || !self) return;
        }
    } else if (num == 3) {
        SendAnswer(msgMethod3);
        if (!self) return;
    }
    Close();
}
