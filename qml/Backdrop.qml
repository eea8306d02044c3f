import QtQuick
import QtQuick.Shapes
import Numerella

// The game's background: a deep vertical gradient lit by two soft glows in opposite corners.
Item {
    id: backdrop
    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.backgroundTop }
            GradientStop { position: 1.0; color: Theme.backgroundBottom }
        }
    }

    component Glow: Shape {
        id: glow
        property color tint
        property real size
        width: size
        height: size
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: glow.size / 2; centerY: glow.size / 2
                focalX: centerX; focalY: centerY
                centerRadius: glow.size / 2
                GradientStop { position: 0.0; color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, 0.38) }
                GradientStop { position: 1.0; color: Qt.rgba(glow.tint.r, glow.tint.g, glow.tint.b, 0.0) }
            }
            startX: 0; startY: 0
            PathLine { x: glow.size; y: 0 }
            PathLine { x: glow.size; y: glow.size }
            PathLine { x: 0; y: glow.size }
            PathLine { x: 0; y: 0 }
        }
    }

    readonly property real glowSize: Math.max(width, height) * 0.95

    Glow {
        tint: Theme.glowCool
        size: backdrop.glowSize
        x: -size * 0.45
        y: -size * 0.40
    }
    Glow {
        tint: Theme.glowWarm
        size: backdrop.glowSize
        x: backdrop.width - size * 0.55
        y: backdrop.height - size * 0.55
    }
}
