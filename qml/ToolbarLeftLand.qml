import QtQuick
import Numerella

// The toolbar right of the grid in landscape, for left-handed play: Undo at the bottom, Exit at the top.
ToolbarController {
    id: toolbar
    objectName: "Toolbar"
    anchorMin: Qt.point(0.88, 0)
    anchorMax: Qt.point(1, 1)
    pivot: Qt.point(0.5, 0)
    canUndo: "qrc:/assets/puzzle/undo.svg"
    noUndo: "qrc:/assets/puzzle/undo_off.svg"
    canClear: "qrc:/assets/puzzle/clear.svg"
    noClear: "qrc:/assets/puzzle/clear_off.svg"
    hintSprite: "qrc:/assets/puzzle/hint.svg"

    ToolbarBody {
        toolbar: toolbar
    }
}
