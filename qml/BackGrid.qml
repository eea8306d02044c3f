import QtQuick
import Numerella

// One grid of the main menu's scattered background: a faint Sudoku grid with the digits of its
// picture (a digit string), tinted grey by the main menu.
View {
    id: grid

    property string sprite
    property color color: Theme.untinted
    readonly property real cell: 18

    anchorMin: Qt.point(0.5, 0.5)
    anchorMax: Qt.point(0.5, 0.5)
    sizeDelta: Qt.point(9 * cell + 8, 9 * cell + 8)
    opacity: 0.09
    visible: false

    GridPicture {
        anchors.fill: parent
        sprite: grid.sprite
        color: grid.color
        fontFamily: Theme.fontFamily
    }
}
