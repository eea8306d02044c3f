import QtQuick
import QtQuick.Shapes
import Numerella

// A key of a dialog's keypad: a secondary game button with a large digit, or, with `eraser`
// set, the delete key drawn as a left-pointing tag with a cross.
GameButton {
    id: key

    property bool eraser: false

    primary: false
    font.pixelSize: Theme.textHeading
    Accessible.name: eraser ? qsTr("Delete") : text

    Shape {
        visible: key.eraser
        anchors.horizontalCenter: parent.horizontalCenter
        y: (key.height - Theme.pressDepth - height) / 2 + (key.down ? Theme.pressDepth : 0)
        width: 44
        height: 30
        antialiasing: true
        ShapePath {
            strokeColor: Theme.textOnSecondary
            strokeWidth: 3.5
            fillColor: Theme.noFill
            joinStyle: ShapePath.RoundJoin
            startX: 12; startY: 1.5
            PathLine { x: 42.5; y: 1.5 }
            PathLine { x: 42.5; y: 28.5 }
            PathLine { x: 12; y: 28.5 }
            PathLine { x: 1.5; y: 15 }
            PathLine { x: 12; y: 1.5 }
        }
        ShapePath {
            strokeColor: Theme.textOnSecondary
            strokeWidth: 3.5
            capStyle: ShapePath.RoundCap
            startX: 21; startY: 9
            PathLine { x: 33; y: 21 }
            PathMove { x: 33; y: 9 }
            PathLine { x: 21; y: 21 }
        }
    }
}
