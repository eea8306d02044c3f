import QtQuick
import Numerella

// The keys of a keypad on a grid of equal cells. Each place is [key, column, row, span]: key 0
// erases, 1-9 are the digits and 10 switches note mode. Keys keep their places when others are
// hidden.
Item {
    id: grid

    required property KeypadController keypad
    property int columns: 6
    property int rows: 2
    property var places: []
    property real gap: 10
    // Keys grow no taller than this many times their width.
    property real maxAspect: 1.2

    readonly property real cellWidth: (width - (columns - 1) * gap) / columns
    readonly property real cellHeight: Math.min((height - (rows - 1) * gap) / rows, cellWidth * maxAspect)
    readonly property real gridTop: (height - rows * cellHeight - (rows - 1) * gap) / 2

    Repeater {
        model: grid.places
        PadKey {
            required property var modelData
            readonly property int key: modelData[0]
            readonly property int span: modelData[3]

            objectName: "Key" + key
            x: modelData[1] * (grid.cellWidth + grid.gap)
            y: grid.gridTop + modelData[2] * (grid.cellHeight + grid.gap)
            width: span * grid.cellWidth + (span - 1) * grid.gap
            height: grid.cellHeight
            visible: grid.keypad.keyVisibles[key]
            face: grid.keypad.keyColors[key]
            labelColor: grid.keypad.keyLabelColor
            labelSize: grid.keypad.keyLabelSize
            text: key >= 1 && key <= 9 ? String(key) : ""
            count: grid.keypad.keyCounts[key]
            chosen: key >= 1 && key === grid.keypad.chosenKey
            Accessible.name: key === 0 ? qsTr("Erase") : key === 10 ? qsTr("Notes")
                           : qsTr("%1, %2 left").arg(key).arg(grid.keypad.keyLeft[key])
            Accessible.checkable: key === 10
            Accessible.checked: key === 10 && grid.keypad.noteMode
            iconSource: key === 0 ? "qrc:/assets/puzzle/erase.svg" : key === 10 ? "qrc:/assets/puzzle/note.svg" : ""
            lightIconSource: key === 0 ? "qrc:/assets/puzzle/erase-light.svg" : key === 10 ? "qrc:/assets/puzzle/note-light.svg" : ""
            onClicked: grid.keypad.KeySelected(key)
        }
    }
}
