import QtQuick
import Numerella

// The keypad's content in portrait: a line with the status, the puzzle's identity and the pause
// button over two rows of keys, the note and erase keys at the end of the rows (at their start
// for left-handed play, where the top line is mirrored too).
Item {
    id: body

    required property KeypadController keypad
    property bool mirrored: false
    readonly property real infoHeight: Math.min(64, height * 0.28)

    anchors.fill: parent
    anchors.leftMargin: 12
    anchors.rightMargin: 12
    anchors.bottomMargin: 10

    Item {
        id: info
        width: parent.width
        height: body.infoHeight
        LayoutMirroring.enabled: body.mirrored
        LayoutMirroring.childrenInherit: true

        PauseButton {
            id: pause
            keypad: body.keypad
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(64, parent.height)
            height: width
        }
        TableText {
            id: status
            objectName: "Status"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.56
            height: parent.height
            text: body.keypad.status
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            tint: body.keypad.textColor
            font.pixelSize: 30
            horizontalAlignment: Text.AlignLeft
        }
        TableText {
            objectName: "PuzzleId"
            anchors.left: status.right
            anchors.right: pause.visible ? pause.left : parent.right
            anchors.rightMargin: pause.visible ? 12 : 0
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            text: body.keypad.puzzleId
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            tint: body.keypad.textColor
            font.pixelSize: 18
            font.bold: false
            lineHeight: 0.95
            horizontalAlignment: Text.AlignRight

            // A tap on the puzzle's name opens the share panel.
            MouseArea {
                objectName: "PuzzleIdTapPort"
                anchors.fill: parent
                onClicked: body.keypad.SharePressed()
            }
        }
    }

    KeyGrid {
        keypad: body.keypad
        anchors.top: info.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        columns: 6
        rows: 2
        places: body.mirrored
                ? [[10, 0, 0, 1], [1, 1, 0, 1], [2, 2, 0, 1], [3, 3, 0, 1], [4, 4, 0, 1], [5, 5, 0, 1],
                   [0, 0, 1, 2], [6, 2, 1, 1], [7, 3, 1, 1], [8, 4, 1, 1], [9, 5, 1, 1]]
                : [[1, 0, 0, 1], [2, 1, 0, 1], [3, 2, 0, 1], [4, 3, 0, 1], [5, 4, 0, 1], [10, 5, 0, 1],
                   [6, 0, 1, 1], [7, 1, 1, 1], [8, 2, 1, 1], [9, 3, 1, 1], [0, 4, 1, 2]]
    }
}
