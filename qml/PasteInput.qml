import QtQuick
import QtQuick.Controls
import Numerella

// The paste dialog over a dimmed screen: the question, a field for the puzzle's text, what is
// wrong with it (when something is), and the Paste, Cancel and Open buttons. The box sits in the
// upper part of the screen, clear of an on-screen keyboard.
PasteInputController {
    id: dialog
    objectName: "PasteInput"

    readonly property bool wide: width > height
    readonly property real cardWidth: Math.min(width - 2 * Theme.margin, wide ? 620 : 460)
    readonly property real innerWidth: cardWidth - 2 * card.padding

    DialogShade {
        anchors.fill: parent
    }

    View {
        objectName: "PasteCard"
        anchorMin: Qt.point(0.5, 1)
        anchorMax: Qt.point(0.5, 1)
        sizeDelta: Qt.point(dialog.cardWidth, content.implicitHeight + 2 * card.padding)
        // Its top a margin below the safe top, or centred when the screen is short.
        anchoredPosition: Qt.point(0, -Math.min(Theme.margin * 2 + (content.implicitHeight + 2 * card.padding) / 2,
                                                dialog.height / 2))

        DialogCard {
            id: card
            anchors.fill: parent

            Column {
                id: content
                width: dialog.innerWidth
                spacing: dialog.wide ? Theme.spacingSmall : Theme.spacing

                RichLabel {
                    objectName: "MsgText"
                    width: parent.width
                    markup: dialog.message
                    color: Theme.textOnBackground
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.1
                }

                TextArea {
                    id: field
                    objectName: "PasteField"
                    width: parent.width
                    height: dialog.wide ? 76 : 120
                    text: dialog.text
                    onTextChanged: dialog.text = text
                    wrapMode: TextEdit.WrapAnywhere
                    placeholderText: qsTr("e.g. AnLua2Td2T… or 4..512..9…")
                    placeholderTextColor: Theme.textOnBackgroundMuted
                    color: Theme.textOnBackground
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: Theme.textSmall
                    padding: Theme.spacingSmall + 2
                    background: RoundedBox {
                        radius: 14
                        color: card.well
                        borderColor: field.activeFocus ? Theme.primary : card.rim
                        borderWidth: 2
                    }
                }

                Text {
                    objectName: "PasteProblem"
                    width: parent.width
                    visible: text.length > 0
                    text: dialog.problem
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textSmall
                    color: Theme.errorText
                }

                // Wide: Paste, Cancel and Open in a row; tall: Paste above the other two.
                Flow {
                    width: parent.width
                    spacing: Theme.spacingSmall
                    readonly property real third: (width - 2 * spacing) / 3
                    readonly property real half: (width - spacing) / 2

                    GameButton {
                        objectName: "PasteFromClipboard"
                        fitLabel: true
                        width: dialog.wide ? parent.third : parent.width
                        primary: false
                        text: qsTr("Paste")
                        onClicked: dialog.PasteFromClipboard()
                    }
                    GameButton {
                        objectName: "CancelButton"
                        fitLabel: true
                        width: dialog.wide ? parent.third : parent.half
                        primary: false
                        text: qsTr("Cancel")
                        onClicked: dialog.Cancel()
                    }
                    GameButton {
                        objectName: "ConfirmButton"
                        fitLabel: true
                        width: dialog.wide ? parent.third : parent.half
                        text: dialog.openLabel
                        onClicked: dialog.OpenPuzzle()
                    }
                }
            }
        }
    }
}
