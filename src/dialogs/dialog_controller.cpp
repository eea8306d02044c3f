/*
 * Keeps a dialog's message, sends its answers and destroys it at most once on closing.
 */
#include "dialog_controller.h"

#include "platform/notifications.h"

DialogController::DialogController(QQuickItem* parent) : View(parent) {}

void DialogController::ShowText(const QString& markup) {
    if (message == markup) return;
    message = markup;
    emit messageChanged();
}

int DialogController::SendAnswer(const QString& method, const QVariant& arg) {
    if (method.isEmpty()) return 0;
    const QByteArray name = method.toUtf8();
    // A target destroyed since it was set reads as null here, so the dialog itself then sends the
    // answer.
    QObject* sender = msgGameObj ? msgGameObj.data() : this;
    if (auto* item = qobject_cast<QQuickItem*>(sender)) return Notifications::SendUp(item, name.constData(), arg);
    return Notifications::SendTo(sender, name.constData(), arg) ? 1 : 0;
}

void DialogController::Close() {
    if (!IsDestroyed()) View::Destroy(this);
}
