import QtQuick
import Numerella

// The toolbar above the grid in portrait, for right-handed play: Undo at the right, Exit at the left.
ToolbarController {
    id: toolbar
    objectName: "Toolbar"
    anchorMin: Qt.point(0, 0.85)
    anchorMax: Qt.point(1, 1)
    pivot: Qt.point(1, 0.5)
    canUndo: "qrc:/assets/puzzle/undo.svg"
    noUndo: "qrc:/assets/puzzle/undo_off.svg"
    canClear: "qrc:/assets/puzzle/clear.svg"
    noClear: "qrc:/assets/puzzle/clear_off.svg"
    hintSprite: "qrc:/assets/puzzle/hint.svg"

    ToolbarBody {
        toolbar: toolbar
    }
}
