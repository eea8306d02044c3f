import QtQuick
import Numerella

// The share panel over a dimmed screen: the puzzle's name, a QR code of its link, its code and
// its 81-character line, each with a Copy button, then Print (a PDF sheet) and Close. Tall screens stack the parts; wide
// ones put the QR code on the left.
SharePanelController {
    id: panel
    objectName: "SharePanel"

    readonly property bool wide: width > height
    readonly property real gap: Theme.spacing
    readonly property real cardWidth: Math.min(width - 2 * Theme.margin, wide ? 760 : 460)
    readonly property real innerWidth: cardWidth - 2 * card.padding
    // The QR code: as large as the room allows, up to 260 pixels.
    readonly property real qrSide: wide ? Math.min(260, height - 2 * Theme.margin - 2 * card.padding)
                                        : Math.min(innerWidth, 260, height * 0.3)
    readonly property real textWidth: wide ? innerWidth - qrSide - gap : innerWidth
    readonly property real innerHeight: wide ? Math.max(qrSide, texts.height) : qrSide + gap + texts.height

    DialogShade {
        anchors.fill: parent
    }

    View {
        objectName: "ShareCard"
        anchorMin: Qt.point(0.5, 0.5)
        anchorMax: Qt.point(0.5, 0.5)
        sizeDelta: Qt.point(panel.cardWidth, panel.innerHeight + 2 * card.padding)

        DialogCard {
            id: card
            anchors.fill: parent

            QrView {
                objectName: "ShareQr"
                x: panel.wide ? 0 : (panel.innerWidth - width) / 2
                y: panel.wide ? (panel.innerHeight - height) / 2 : 0
                width: panel.qrSide
                height: panel.qrSide
                text: panel.link
            }

            Column {
                id: texts
                x: panel.wide ? panel.qrSide + panel.gap : 0
                y: panel.wide ? Math.max(0, (panel.innerHeight - height) / 2) : panel.qrSide + panel.gap
                width: panel.textWidth
                spacing: Theme.spacingSmall

                Text {
                    objectName: "ShareHeading"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: panel.heading
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textBody
                    font.bold: true
                    color: Theme.textOnBackground
                }
                // A value with its Copy button on the right.
                component CopyRow: Item {
                    id: row
                    property alias value: valueText.text
                    property alias valueName: valueText.objectName
                    property alias buttonName: copy.objectName
                    property alias pixelSize: valueText.font.pixelSize
                    signal copyClicked()
                    width: parent.width
                    height: Math.max(valueText.height, copy.height)

                    TextEdit {
                        id: valueText
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.width - copy.width - Theme.spacingSmall
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        font.family: "DejaVu Sans Mono"
                        color: Theme.textOnBackground
                    }
                    GameButton {
                        id: copy
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.controlMinWidth
                        primary: false
                        text: qsTr("Copy")
                        onClicked: row.copyClicked()
                    }
                }

                CopyRow {
                    value: panel.code
                    valueName: "ShareCode"
                    buttonName: "ShareCopyCode"
                    pixelSize: Theme.textSmall + 2
                    onCopyClicked: panel.CopyCode()
                }
                CopyRow {
                    value: panel.line
                    valueName: "ShareLine"
                    buttonName: "ShareCopyLine"
                    pixelSize: Theme.textSmall - 4
                    onCopyClicked: panel.CopyLine()
                }
                Text {
                    objectName: "ShareNote"
                    width: parent.width
                    height: Theme.textSmall + 6
                    horizontalAlignment: Text.AlignHCenter
                    text: panel.note
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textSmall
                    color: Theme.toggleOn
                }
                Row {
                    spacing: Theme.spacingSmall
                    GameButton {
                        objectName: "SharePrint"
                        width: (texts.width - Theme.spacingSmall) / 2
                        primary: false
                        text: qsTr("Print")
                        onClicked: panel.PrintSheet()
                    }
                    GameButton {
                        objectName: "ShareClose"
                        width: (texts.width - Theme.spacingSmall) / 2
                        text: qsTr("Close")
                        onClicked: panel.ClosePanel()
                    }
                }
            }
        }
    }
}
