import QtQuick
import QtQuick.Shapes

// A filled rounded rectangle with an optional border that looks right on every renderer: a
// Rectangle on the GPU, an antialiased painted path in the software renderer, whose own
// rounded rectangles show seams at fractional scales.
Item {
    id: box

    property color color: "#ffffff"
    property real radius: 0
    property color borderColor: "transparent"
    property real borderWidth: 0

    readonly property bool painted: GraphicsInfo.api === GraphicsInfo.Software
    readonly property real cornerRadius: Math.max(0, Math.min(radius, width / 2, height / 2))

    Loader {
        anchors.fill: parent
        sourceComponent: box.painted ? pathBox : plainBox
    }

    Component {
        id: plainBox
        Rectangle {
            radius: box.cornerRadius
            color: box.color
            border.color: box.borderColor
            border.width: box.borderWidth
        }
    }

    Component {
        id: pathBox
        Shape {
            antialiasing: true
            ShapePath {
                fillColor: box.color
                strokeColor: box.borderWidth > 0 ? box.borderColor : "transparent"
                strokeWidth: box.borderWidth > 0 ? box.borderWidth : -1
                startX: box.cornerRadius
                startY: 0
                PathLine { x: box.width - box.cornerRadius; y: 0 }
                PathArc { x: box.width; y: box.cornerRadius; radiusX: box.cornerRadius; radiusY: box.cornerRadius }
                PathLine { x: box.width; y: box.height - box.cornerRadius }
                PathArc { x: box.width - box.cornerRadius; y: box.height; radiusX: box.cornerRadius; radiusY: box.cornerRadius }
                PathLine { x: box.cornerRadius; y: box.height }
                PathArc { x: 0; y: box.height - box.cornerRadius; radiusX: box.cornerRadius; radiusY: box.cornerRadius }
                PathLine { x: 0; y: box.cornerRadius }
                PathArc { x: box.cornerRadius; y: 0; radiusX: box.cornerRadius; radiusY: box.cornerRadius }
            }
        }
    }
}
