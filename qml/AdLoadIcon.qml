import QtQuick
import QtQuick.Shapes
import Numerella

// The spinning icon in the middle of the screen while a rewarded advert loads: a gold arc on a
// round plate, so that only the arc seems to move as the view turns.
View {
    id: icon
    objectName: "AdLoadIcon"
    anchorMin: Qt.point(0.5, 0.5)
    anchorMax: Qt.point(0.5, 0.5)
    sizeDelta: Qt.point(120, 120)

    readonly property real ring: 34
    readonly property real stroke: 10

    RoundedBox {
        anchors.fill: parent
        radius: width / 2
        color: Theme.adLoadFace
        borderColor: Theme.adLoadRim
        borderWidth: 2
    }

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            // The track.
            fillColor: Theme.noFill
            strokeColor: Theme.adLoadTrack
            strokeWidth: icon.stroke
            PathAngleArc {
                centerX: icon.width / 2; centerY: icon.height / 2
                radiusX: icon.ring; radiusY: icon.ring
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            fillColor: Theme.noFill
            strokeColor: Theme.primary
            strokeWidth: icon.stroke
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: icon.width / 2; centerY: icon.height / 2
                radiusX: icon.ring; radiusY: icon.ring
                startAngle: -90; sweepAngle: 250
            }
        }
    }
}
