#pragma once

#include "dialogs/dialog_controller.h"

#include <QString>

// The paste dialog: a field for a reference number, a puzzle code or the 81 cells of a puzzle,
// filled from the clipboard or typed. Opening answers "PasteSeed" (the number) or
// "PasteGivens" (the 81-character line) and closes; text that is not a puzzle keeps the dialog
// open and says what is wrong. A puzzle with more than one solution is refused once, and a
// second press opens it in the editor.
class PasteInputController : public DialogController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString problem READ Problem NOTIFY problemChanged)
    Q_PROPERTY(QString openLabel READ OpenLabel NOTIFY problemChanged)

public:
    explicit PasteInputController(QQuickItem* parent = nullptr);

    void SetMessage(const QString& msg, QObject* msgObj);

    Q_INVOKABLE void PasteFromClipboard();
    Q_INVOKABLE void OpenPuzzle();
    Q_INVOKABLE void Cancel();

    QString Text() const { return text; }
    void SetText(const QString& value);
    QString Problem() const { return problem; }
    QString OpenLabel() const { return editOffered ? QStringLiteral("Edit") : QStringLiteral("Open"); }

signals:
    void textChanged();
    void problemChanged();

private:
    void SetProblem(const QString& value, bool offerEditor);

    QString text;
    QString problem;
    bool editOffered = false;
};
