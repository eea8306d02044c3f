#pragma once

#include "dialogs/dialog_controller.h"

#include <QPointF>
#include <QPointer>
#include <QString>

#include <array>

// The message box: a text with up to three buttons and an optional "don't ask again" row. Button
// 2 alone closes a plain notice; once an answer button is added, buttons 1 and 3 are shown
// (answer and close), and a second answer button shows button 2 between them. Each button
// answers its named operation (none: it only closes) and closes the box unless kept open.
class MessageBoxController : public DialogController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF boxAnchor READ BoxAnchor NOTIFY boxAnchorChanged)
    Q_PROPERTY(QQuickItem* beside READ Beside NOTIFY boxAnchorChanged)
    Q_PROPERTY(QString button1Text READ Button1Text NOTIFY buttonsChanged)
    Q_PROPERTY(QString button2Text READ Button2Text NOTIFY buttonsChanged)
    Q_PROPERTY(QString button3Text READ Button3Text NOTIFY buttonsChanged)
    Q_PROPERTY(bool button1Shown READ Button1Shown NOTIFY buttonsChanged)
    Q_PROPERTY(bool button2Shown READ Button2Shown NOTIFY buttonsChanged)
    Q_PROPERTY(bool button3Shown READ Button3Shown NOTIFY buttonsChanged)
    // The button drawn as the main action: the first answer, or the close button of a notice.
    Q_PROPERTY(int primaryButton READ PrimaryButton NOTIFY buttonsChanged)
    Q_PROPERTY(bool askOptionShown READ AskOptionShown NOTIFY askOptionChanged)
    Q_PROPERTY(bool askTicked READ AskTicked NOTIFY askOptionChanged)
    Q_PROPERTY(bool textClickable READ TextClickable NOTIFY textClickableChanged)

public:
    static constexpr int NUM_BUTTONS = 3;
    // Where the box sits in the dialog: its anchors (both alike), centred or low.
    static constexpr QPointF BOX_CENTRE{0.5, 0.5};
    static constexpr QPointF BOX_LOW{0.5, 0.25};
    // At the bottom or the top of the dialog, as far as the box fits inside it.
    static constexpr QPointF BOX_BOTTOM{0.5, 0.0};
    static constexpr QPointF BOX_TOP{0.5, 1.0};

    explicit MessageBoxController(QQuickItem* parent = nullptr);

    void SetMessage(const QString& msg) { ShowText(msg); }
    void SetBoxLow();
    void SetBoxAnchor(QPointF anchor);
    // In a window wider than tall, the box sits beside `item` (on its wider side, narrowed to the
    // room there) so that all of it stays in sight; elsewhere, or without the room, at its anchor.
    void SetBeside(QQuickItem* item);
    void AddButton(const QString& label, const QString& method, bool keep);
    // The close button, set after any AddButton: button 3 once an answer button is there, else
    // button 2. An empty method only closes.
    void SetClose(const QString& label, const QString& method);
    void ShowAskOption();
    int NumButtons() const;
    void SetTextClick(const QString& method);

    // Bound to the template's controls.
    Q_INVOKABLE void ToggleAskOption();
    Q_INVOKABLE void TextPressed();
    Q_INVOKABLE void ButtonPressed(int num);

    QPointF BoxAnchor() const { return boxAnchor; }
    QQuickItem* Beside() const { return beside; }
    QString Button1Text() const { return btnText[0]; }
    QString Button2Text() const { return btnText[1]; }
    QString Button3Text() const { return btnText[2]; }
    bool Button1Shown() const { return btnShown[0]; }
    bool Button2Shown() const { return btnShown[1]; }
    bool Button3Shown() const { return btnShown[2]; }
    int PrimaryButton() const;
    bool AskOptionShown() const { return askOptionShown; }
    bool AskTicked() const { return askTicked; }
    bool TextClickable() const { return !textMethod.isEmpty(); }

signals:
    void boxAnchorChanged();
    void buttonsChanged();
    void askOptionChanged();
    void textClickableChanged();

protected:
    // The keyboard: the back key answers as the close button would, Enter as the main button.
    void Update() override;

private:
    // Button `num` (1-3) gets `label` and `method` and is shown.
    void SetButton(int num, const QString& label, const QString& method);
    QString& MsgMethod(int num);

    QPointF boxAnchor = BOX_CENTRE;
    QPointer<QQuickItem> beside;
    std::array<QString, NUM_BUTTONS> btnText;
    std::array<bool, NUM_BUTTONS> btnShown{false, true, false};
    bool askOptionShown = false;
    bool askTicked = false;
    // The answers of buttons 1, 2 and 3 (empty: none).
    QString msgMethod1;
    QString msgMethod2;
    QString msgMethod3;
    QString textMethod;
    bool keepDialog1 = false;
    bool keepDialog2 = false;
    int answerButtons = 0;
    // Keys count from the box's second frame on screen.
    bool keysArmed = false;
};
