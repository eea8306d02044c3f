import QtQuick
import Numerella

// The toolbar above the grid in portrait, for left-handed play: Undo at the left, Exit at the right.
ToolbarController {
    id: toolbar
    objectName: "Toolbar"
    anchorMin: Qt.point(0, 0.85)
    anchorMax: Qt.point(1, 1)
    pivot: Qt.point(0, 0.5)
    canUndo: "qrc:/assets/puzzle/undo.svg"
    noUndo: "qrc:/assets/puzzle/undo_off.svg"
    canClear: "qrc:/assets/puzzle/clear.svg"
    noClear: "qrc:/assets/puzzle/clear_off.svg"
    hintSprite: "qrc:/assets/puzzle/hint.svg"

    ToolbarBody {
        toolbar: toolbar
    }
}
