import QtQuick
import Numerella

// The slot dialog over a dimmed screen: the question, the five custom slots as numbered tiles
// (free ones in green) and a Cancel button.
SlotInputController {
    id: dialog
    objectName: "SlotInput"

    readonly property real cardWidth: Math.min(width - 2 * Theme.margin, 460)
    readonly property real innerWidth: cardWidth - 2 * card.padding
    readonly property real tileGap: 12
    readonly property real tileWidth: (innerWidth - 4 * tileGap) / 5

    DialogShade {
        anchors.fill: parent
    }

    View {
        objectName: "SlotBox"
        anchorMin: Qt.point(0.5, 0.5)
        anchorMax: Qt.point(0.5, 0.5)
        sizeDelta: Qt.point(dialog.cardWidth, content.implicitHeight + 2 * card.padding)

        DialogCard {
            id: card
            anchors.fill: parent

            Column {
                id: content
                width: parent.width
                spacing: Theme.spacingLarge

                RichLabel {
                    objectName: "MsgText"
                    width: parent.width
                    markup: dialog.message
                    color: Theme.textOnBackground
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.1
                }

                Row {
                    spacing: dialog.tileGap

                    Repeater {
                        model: dialog.slotTexts
                        GameButton {
                            id: tile
                            required property int index
                            required property string modelData
                            objectName: "Slot" + (index + 1)
                            primary: false
                            width: dialog.tileWidth
                            height: 76
                            Accessible.name: qsTr("Slot %1").arg(modelData)
                            onClicked: dialog.SlotPressed(index + 1)

                            Text {
                                objectName: "SlotText" + (tile.index + 1)
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: (tile.height - Theme.pressDepth - height) / 2 + (tile.down ? Theme.pressDepth : 0)
                                text: tile.modelData
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.textHeading
                                font.bold: true
                                color: dialog.slotColors[tile.index]
                            }
                        }
                    }
                }

                GameButton {
                    objectName: "CancelButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Cancel")
                    primary: false
                    width: Math.max(implicitWidth, 240)
                    onClicked: dialog.ButtonPressed()
                }
            }
        }
    }
}
