/*
 * Takes text from the field or the clipboard, has PastedPuzzle read it, and either answers with a
 * seed or a packed grid or shows why it can't. SetProblem holds the message together with the
 * offer to edit, and that offer is what lets a second OpenPuzzle accept a puzzle with many
 * solutions. Changing the text withdraws both.
 */
#include "paste_input_controller.h"

#include "model/pasted_puzzle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

PasteInputController::PasteInputController(QQuickItem* parent) : DialogController(parent) {}

void PasteInputController::SetMessage(const QString& msg, QObject* msgObj) {
    ShowText(msg);
    SetMsgObj(msgObj);
}

void PasteInputController::SetText(const QString& value) {
    if (value == text) return;
    text = value;
    emit textChanged();
    SetProblem(QString(), false);
}

void PasteInputController::PasteFromClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString pasted = clipboard ? clipboard->text() : QString();
    if (pasted.isEmpty()) {
        SetProblem(tr("The clipboard holds no text."), false);
        return;
    }
    // One character beyond the limit is kept, so text that is too long stays too long instead of
    // being cut to a permitted length.
    SetText(pasted.left(static_cast<qsizetype>(PastedPuzzle::MAX_TEXT_LENGTH) + 1));
}

void PasteInputController::OpenPuzzle() {
    const PastedPuzzle read = PastedPuzzle::Read(text.toStdString());
    const bool open = read.Ok() || (read.problem == PastedPuzzle::Problem::ManySolutions && editOffered);
    if (!open) {
        SetProblem(QString::fromStdString(read.message), read.problem == PastedPuzzle::Problem::ManySolutions);
        return;
    }
    const QPointer<PasteInputController> self(this);  // a receiver may change the scene
    if (read.kind == PastedPuzzle::Kind::Seed) SendAnswer(QStringLiteral("PasteSeed"), read.seed);
    else SendAnswer(QStringLiteral("PasteGivens"), QString::fromStdString(SudokuUtils::Pack(read.givens)));
    if (self) Close();
}

void PasteInputController::Cancel() { Close(); }

void PasteInputController::SetProblem(const QString& value, bool offerEditor) {
    // Both values are compared because the button's label follows the offer and shares this
    // signal.
    if (value == problem && offerEditor == editOffered) return;
    problem = value;
    editOffered = offerEditor;
    emit problemChanged();
}
