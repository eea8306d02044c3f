import QtQuick
import Numerella

// The toolbar's content: five tools in equal zones along its longer side, Undo first from the
// edge its pivot sits on, then Clear, Assist, Settings and Exit, in the zones the toolbar gives
// (the same it reads presses by).
Item {
    id: body

    required property ToolbarController toolbar

    anchors.fill: parent

    ToolItem {
        objectName: "ToolUndo"
        available: body.toolbar.undoEnabled; onActivated: body.toolbar.Activate(0)
        labelName: "UndoText"
        x: body.toolbar.zones[0].x; y: body.toolbar.zones[0].y
        width: body.toolbar.zones[0].width; height: body.toolbar.zones[0].height
        icon: body.toolbar.undoImage
        label: qsTr("Undo")
        labelColor: body.toolbar.undoTextColor
        pressed: body.toolbar.pressedTool === 0
    }
    ToolItem {
        objectName: "ToolClear"
        available: body.toolbar.clearEnabled; onActivated: body.toolbar.Activate(1)
        labelName: "ClearText"
        x: body.toolbar.zones[1].x; y: body.toolbar.zones[1].y
        width: body.toolbar.zones[1].width; height: body.toolbar.zones[1].height
        icon: body.toolbar.clearImage
        label: qsTr("Clear")
        labelColor: body.toolbar.clearTextColor
        pressed: body.toolbar.pressedTool === 1
    }
    ToolItem {
        objectName: "ToolAssist"
        onActivated: body.toolbar.Activate(2)
        labelName: "AssistText"
        countName: "HintText"
        x: body.toolbar.zones[2].x; y: body.toolbar.zones[2].y
        width: body.toolbar.zones[2].width; height: body.toolbar.zones[2].height
        icon: body.toolbar.assistImage
        label: body.toolbar.assistText
        count: body.toolbar.hintText
        labelColor: body.toolbar.assistTextColor
        opacity: body.toolbar.assistEnabled ? 1 : 0.5
        pressed: body.toolbar.pressedTool === 2
    }
    ToolItem {
        objectName: "ToolSettings"
        onActivated: body.toolbar.Activate(3)
        labelName: "SettingsText"
        x: body.toolbar.zones[3].x; y: body.toolbar.zones[3].y
        width: body.toolbar.zones[3].width; height: body.toolbar.zones[3].height
        icon: "qrc:/assets/puzzle/settings.svg"
        label: qsTr("Settings")
        labelColor: body.toolbar.textColor
        pressed: body.toolbar.pressedTool === 3
    }
    ToolItem {
        objectName: "ToolExit"
        onActivated: body.toolbar.Activate(4)
        labelName: "ExitText"
        x: body.toolbar.zones[4].x; y: body.toolbar.zones[4].y
        width: body.toolbar.zones[4].width; height: body.toolbar.zones[4].height
        icon: "qrc:/assets/puzzle/exit.svg"
        label: qsTr("Exit")
        labelColor: body.toolbar.textColor
        pressed: body.toolbar.pressedTool === 4
    }

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => body.toolbar.Press(Qt.point(mouse.x, mouse.y))
        onReleased: body.toolbar.Release()
        onCanceled: body.toolbar.Release()
    }
}
