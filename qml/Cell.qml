import QtQuick
import Numerella

// One cell of the grid: a rounded tile in the cell's colour with its digit (bold for a clue),
// or up to nine notes in a 3 x 3 grid, each on its own small background.
CellController {
    id: cell

    readonly property real noteSize: height / 3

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
                    x: (index % 3) * cell.noteSize
                    y: Math.floor(index / 3) * cell.noteSize
                    width: cell.noteSize
                    height: cell.noteSize

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: Math.max(1, cell.noteSize * 0.06)
                        radius: width * 0.3
                        visible: (cell.noteBackMask >> parent.index) & 1
                        color: cell.noteBackColors[parent.index]
                        antialiasing: true
                    }
                    Text {
                        anchors.fill: parent
                        visible: (cell.noteMask >> parent.index) & 1
                        text: parent.index + 1
                        color: cell.textColor
                        font.family: Theme.fontFamily
                        font.pixelSize: cell.noteSize * 0.86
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
}
