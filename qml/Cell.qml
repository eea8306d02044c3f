import QtQuick
import Numerella

// One cell of the grid: a rounded tile in the cell's colour with its digit (bold for a clue),
// or up to nine notes in a 3 x 3 grid, each on its own small background.
CellController {
    id: cell

    readonly property real noteSize: height / 3
    // Large notes: up to four notes, only those shown, in the four quarters of the cell; with
    // more the cell falls back to the nine small places.
    readonly property bool notesLarge: largeNotes && noteCount <= 4

    // What a screen reader says (spokenName). The selected cell takes the focus, so the reader
    // speaks it, and tells each change of it.
    Accessible.role: Accessible.Cell
    Accessible.name: cell.spokenName
    Accessible.focusable: true
    Accessible.selectable: true
    Accessible.selected: cell.selected
    Accessible.onPressAction: if (AccessGate.Reaches(cell)) cell.Tapped()
    onSelectedChanged: if (cell.selected && !Accessible.ignored) cell.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        radius: Math.round(width * 0.1)
        color: cell.backColor
        antialiasing: true
    }

    // The notes are made only for cells that show some.
    notesTemplate: Component {
        Item {
            anchors.fill: parent
            Repeater {
                model: 9
                Item {
                    required property int index
                    // Among the shown notes, how many come before this one.
                    readonly property int rank: {
                        let r = 0
                        for (let k = 0; k < index; ++k) r += (cell.noteMask >> k) & 1
                        return r
                    }
                    readonly property real side: cell.notesLarge ? cell.height / 2 : cell.noteSize
                    x: cell.notesLarge ? (rank % 2) * side : (index % 3) * side
                    y: cell.notesLarge ? Math.floor(rank / 2) * side : Math.floor(index / 3) * side
                    width: side
                    height: side

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: Math.max(1, parent.side * 0.06)
                        radius: width * 0.3
                        visible: (cell.noteBackMask >> parent.index) & 1
                        color: cell.noteBackColors[parent.index]
                        antialiasing: true
                    }
                    Text {
                        anchors.fill: parent
                        visible: (cell.noteMask >> parent.index) & 1
                        text: parent.index + 1
                        color: cell.noteColor
                        font.family: Theme.fontFamily
                        font.pixelSize: parent.side * 0.86
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }

    Text {
        // Above the notes, which are made later.
        z: 1
        anchors.fill: parent
        text: cell.text
        color: cell.textColor
        font.family: Theme.fontFamily
        font.pixelSize: cell.height * 0.7
        font.bold: cell.clue
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // A clash told by more than its colour, on the styles that ask for it: a ring inside the
    // cell, apart from the board's lines around it.
    Rectangle {
        objectName: cell.objectName + "ClashFrame"
        z: 2
        anchors.fill: parent
        anchors.margins: Math.max(3, Math.round(cell.width * 0.1))
        visible: cell.clashFramed
        radius: Math.round(width * 0.2)
        color: Theme.noFill
        border.color: cell.lineColor
        border.width: Math.max(2, Math.round(cell.width * 0.07))
        antialiasing: true
    }
}
