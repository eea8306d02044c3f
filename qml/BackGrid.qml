import QtQuick
import Numerella

// One grid of the main menu's scattered background: a faint Sudoku grid with the digits of its
// picture (a digit string), tinted grey by the main menu.
View {
    id: grid

    property string sprite
    property color color: "#ffffff"
    readonly property real cell: 18

    anchorMin: Qt.point(0.5, 0.5)
    anchorMax: Qt.point(0.5, 0.5)
    sizeDelta: Qt.point(9 * cell + 8, 9 * cell + 8)
    opacity: 0.09
    visible: false

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.color: grid.color
        border.width: 3
    }
    Repeater {
        model: 2
        Item {
            required property int index
            anchors.fill: parent
            Rectangle { x: 4 + (index + 1) * 3 * grid.cell - 1; y: 4; width: 2; height: 9 * grid.cell; color: grid.color }
            Rectangle { y: 4 + (index + 1) * 3 * grid.cell - 1; x: 4; height: 2; width: 9 * grid.cell; color: grid.color }
        }
    }
    Repeater {
        model: 81
        Text {
            required property int index
            x: 4 + (index % 9) * grid.cell
            y: 4 + Math.floor(index / 9) * grid.cell
            width: grid.cell
            height: grid.cell
            text: grid.sprite.charAt(index) === "." ? "" : grid.sprite.charAt(index)
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.bold: true
            color: grid.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
