#pragma once

#include "platform/view.h"

#include <QPointer>
#include <QString>
#include <QVariant>

// The common part of the game's dialogs: the message they show (in the game's text markup), the
// target of their answers and the way answers travel: the named operation runs on the target,
// or on the dialog itself when no target is set, and on each of its ancestors that has it.
class DialogController : public View {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString message READ Message NOTIFY messageChanged)

public:
    explicit DialogController(QQuickItem* parent = nullptr);

    QString Message() const { return message; }
    void SetMsgObj(QObject* msgObj) { msgGameObj = msgObj; }
    QObject* MsgObj() const { return msgGameObj; }

signals:
    void messageChanged();

protected:
    void ShowText(const QString& markup);
    // Sends `method` (nothing when empty) from the target; returns how many ran it.
    int SendAnswer(const QString& method, const QVariant& arg = {});
    // Closing destroys the dialog.
    void Close();

private:
    QString message;
    // Target of the answers; none means the dialog itself.
    QPointer<QObject> msgGameObj;
};
