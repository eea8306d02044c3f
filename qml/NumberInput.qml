import QtQuick
import Numerella

// The number dialog over a dimmed screen: the question, the number field (the last viewed
// number stands in it, dimmed, until a digit is typed), a keypad and the OK and Cancel buttons.
// Tall screens stack the parts; wide ones put the keypad on the right.
NumberInputController {
    id: dialog
    objectName: "NumberInput"

    readonly property bool wide: width > height
    readonly property real gap: Theme.spacingLarge
    readonly property real keyGap: 12
    readonly property real infoWidth: wide ? 320 : Math.min(width - 2 * Theme.margin, 460) - 2 * card.padding
    readonly property real keyWidth: wide ? 96 : (infoWidth - 2 * keyGap) / 3
    readonly property real keypadWidth: 3 * keyWidth + 2 * keyGap
    readonly property real innerWidth: wide ? infoWidth + gap + keypadWidth : infoWidth
    readonly property real innerHeight: wide ? Math.max(keypad.height, info.height + gap + actions.height)
                                             : info.height + keypad.height + actions.height + 2 * gap

    DialogShade {
        anchors.fill: parent
    }

    View {
        objectName: "NumBoxCard"
        anchorMin: Qt.point(0.5, 0.5)
        anchorMax: Qt.point(0.5, 0.5)
        sizeDelta: Qt.point(dialog.innerWidth + 2 * card.padding, dialog.innerHeight + 2 * card.padding)

        DialogCard {
            id: card
            anchors.fill: parent

            Column {
                id: info
                width: dialog.infoWidth
                spacing: Theme.spacing

                RichLabel {
                    objectName: "MsgText"
                    width: parent.width
                    markup: dialog.message
                    color: Theme.textOnBackground
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.1
                }

                RoundedBox {
                    objectName: "NumField"
                    width: parent.width
                    height: 76
                    radius: 20
                    color: card.well
                    borderColor: card.rim
                    borderWidth: 2

                    Text {
                        id: hash
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacingLarge
                        anchors.verticalCenter: parent.verticalCenter
                        text: "#"
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textHeading
                        font.bold: true
                        color: Theme.textOnBackgroundMuted
                    }
                    Text {
                        objectName: "NumBox"
                        // Centred in the field, clear of the "#" on either side.
                        anchors.fill: parent
                        anchors.leftMargin: hash.anchors.leftMargin + hash.width + Theme.spacingSmall
                        anchors.rightMargin: anchors.leftMargin
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.textSmall
                        visible: !dialog.defaultShown
                        text: dialog.typedText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textHeading
                        font.bold: true
                        font.letterSpacing: 2
                        color: Theme.textOnBackground
                    }
                    Text {
                        objectName: "DefaultBox"
                        // Centred in the field, clear of the "#" on either side.
                        anchors.fill: parent
                        anchors.leftMargin: hash.anchors.leftMargin + hash.width + Theme.spacingSmall
                        anchors.rightMargin: anchors.leftMargin
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.textSmall
                        visible: dialog.defaultShown
                        text: dialog.defaultText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textHeading
                        font.bold: true
                        font.letterSpacing: 2
                        color: Theme.textOnBackgroundMuted
                    }
                }
            }

            Item {
                id: keypad
                x: dialog.wide ? dialog.infoWidth + dialog.gap : 0
                y: dialog.wide ? 0 : info.height + dialog.gap
                width: dialog.keypadWidth
                height: 4 * Theme.controlHeight + 3 * dialog.keyGap

                // Digits 1-9 in three rows, then 0 over two columns and the delete key.
                Repeater {
                    model: 9
                    DialogKey {
                        required property int index
                        objectName: "Key" + (index + 1)
                        text: index + 1
                        x: (index % 3) * (dialog.keyWidth + dialog.keyGap)
                        y: Math.floor(index / 3) * (Theme.controlHeight + dialog.keyGap)
                        width: dialog.keyWidth
                        onClicked: dialog.KeyPressed(index + 1)
                    }
                }
                DialogKey {
                    objectName: "Key0"
                    text: "0"
                    y: 3 * (Theme.controlHeight + dialog.keyGap)
                    width: 2 * dialog.keyWidth + dialog.keyGap
                    onClicked: dialog.KeyPressed(0)
                }
                DialogKey {
                    objectName: "KeyDelete"
                    eraser: true
                    x: 2 * (dialog.keyWidth + dialog.keyGap)
                    y: 3 * (Theme.controlHeight + dialog.keyGap)
                    width: dialog.keyWidth
                    onClicked: dialog.KeyPressed(10)
                }
            }

            Row {
                id: actions
                x: 0
                y: dialog.wide ? dialog.innerHeight - height : keypad.y + keypad.height + dialog.gap
                spacing: Theme.spacing

                GameButton {
                    objectName: "CancelButton"
                    text: qsTr("Cancel")
                    primary: false
                    width: (dialog.infoWidth - Theme.spacing) / 2
                    onClicked: dialog.ButtonPressed(0)
                }
                GameButton {
                    objectName: "ConfirmButton"
                    text: qsTr("OK")
                    width: (dialog.infoWidth - Theme.spacing) / 2
                    onClicked: dialog.ButtonPressed(1)
                }
            }
        }
    }
}
