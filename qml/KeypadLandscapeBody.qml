import QtQuick
import Numerella

// The keypad's content in landscape, a column beside the grid: the status, the puzzle's
// identity and the pause button over the digits in three columns, the note and erase keys
// below them, the erase key on the side of the hand that plays. Mirrored for left-handed play.
Item {
    id: body

    required property KeypadController keypad
    property bool mirrored: false
    readonly property real infoHeight: Math.min(128, height * 0.27)

    anchors.fill: parent
    anchors.margins: 12

    Item {
        id: info
        width: parent.width
        height: body.infoHeight
        LayoutMirroring.enabled: body.mirrored
        LayoutMirroring.childrenInherit: true

        TableText {
            objectName: "Status"
            width: parent.width
            height: parent.height * 0.45
            text: body.keypad.status
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            tint: body.keypad.textColor
            font.pixelSize: 28
            horizontalAlignment: Text.AlignHCenter
        }
        PauseButton {
            id: pause
            keypad: body.keypad
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: Math.min(64, parent.height * 0.52)
            height: width
        }
        TableText {
            objectName: "PuzzleId"
            anchors.left: parent.left
            anchors.right: pause.visible ? pause.left : parent.right
            anchors.rightMargin: pause.visible ? 8 : 0
            anchors.verticalCenter: pause.verticalCenter
            height: parent.height * 0.5
            text: body.keypad.puzzleId
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            tint: body.keypad.textColor
            font.pixelSize: 18
            font.bold: false
            lineHeight: 0.95
            horizontalAlignment: pause.visible ? Text.AlignLeft : Text.AlignHCenter

            // A tap on the puzzle's name opens the share panel.
            MouseArea {
                objectName: "PuzzleIdTapLand"
                anchors.fill: parent
                onClicked: body.keypad.SharePressed()
            }
        }
    }

    KeyGrid {
        keypad: body.keypad
        anchors.top: info.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        columns: 3
        rows: 4
        places: [[1, 0, 0, 1], [2, 1, 0, 1], [3, 2, 0, 1],
                 [4, 0, 1, 1], [5, 1, 1, 1], [6, 2, 1, 1],
                 [7, 0, 2, 1], [8, 1, 2, 1], [9, 2, 2, 1],
                 body.mirrored ? [10, 2, 3, 1] : [10, 0, 3, 1], body.mirrored ? [0, 0, 3, 2] : [0, 1, 3, 2]]
    }
}
