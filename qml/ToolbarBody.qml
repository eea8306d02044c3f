import QtQuick
import Numerella

// The toolbar's content: five tools in equal zones along its longer side, Undo first from the
// edge its pivot sits on, then Clear, Assist, Settings and Exit, the same zones the toolbar
// reads presses by.
Item {
    id: body

    required property ToolbarController toolbar
    readonly property bool tall: height > width
    readonly property real zone: (tall ? height : width) / 5

    anchors.fill: parent

    // The rectangle of zone i.
    function zoneX(i) { return tall ? 0 : toolbar.pivot.x >= 0.5 ? width - (i + 1) * zone : i * zone }
    function zoneY(i) { return !tall ? 0 : toolbar.pivot.y >= 0.5 ? i * zone : height - (i + 1) * zone }
    readonly property real zoneWidth: tall ? width : zone
    readonly property real zoneHeight: tall ? zone : height

    ToolItem {
        objectName: "ToolUndo"
        available: body.toolbar.undoEnabled; onActivated: body.toolbar.Activate(0)
        labelName: "UndoText"
        x: body.zoneX(0); y: body.zoneY(0); width: body.zoneWidth; height: body.zoneHeight
        icon: body.toolbar.undoImage
        label: qsTr("Undo")
        labelColor: body.toolbar.undoTextColor
        pressed: body.toolbar.pressedTool === 0
    }
    ToolItem {
        objectName: "ToolClear"
        available: body.toolbar.clearEnabled; onActivated: body.toolbar.Activate(1)
        labelName: "ClearText"
        x: body.zoneX(1); y: body.zoneY(1); width: body.zoneWidth; height: body.zoneHeight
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
        x: body.zoneX(2); y: body.zoneY(2); width: body.zoneWidth; height: body.zoneHeight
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
        x: body.zoneX(3); y: body.zoneY(3); width: body.zoneWidth; height: body.zoneHeight
        icon: "qrc:/assets/puzzle/settings.svg"
        label: qsTr("Settings")
        labelColor: body.toolbar.textColor
        pressed: body.toolbar.pressedTool === 3
    }
    ToolItem {
        objectName: "ToolExit"
        onActivated: body.toolbar.Activate(4)
        labelName: "ExitText"
        x: body.zoneX(4); y: body.zoneY(4); width: body.zoneWidth; height: body.zoneHeight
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
