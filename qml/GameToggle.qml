import QtQuick
import QtQuick.Templates as T
import Numerella

// The game's on/off switch: its label on the left, a rounded track with a sliding knob on the
// right. The whole row is the touch target.
T.Switch {
    id: control

    property color labelColor: Theme.textOnSurface

    implicitWidth: Math.max(Theme.controlMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.controlHeight
    leftPadding: 0
    rightPadding: Theme.toggleTrackWidth + Theme.spacing
    spacing: Theme.spacing

    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    Accessible.name: text
    Accessible.onPressAction: if (control.enabled && AccessGate.Reaches(control)) control.toggle()
    Accessible.onToggleAction: if (control.enabled) control.toggle()

    // The label grows with the system's text size while its row has room, then shrinks to fit,
    // down to its design size; what it needs is its width at that size.
    contentItem: Item {
        implicitWidth: designMetrics.advanceWidth
        implicitHeight: label.implicitHeight
        TextMetrics {
            id: designMetrics
            text: control.text
            font.family: control.font.family
            font.pixelSize: control.font.pixelSize / Theme.textScale
        }
        Text {
            id: label
            anchors.fill: parent
            text: control.text
            font: control.font
            color: control.enabled ? control.labelColor : Theme.disabledText
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(control.font.pixelSize / Theme.textScale)
            elide: Text.ElideRight
        }
    }

    indicator: RoundedBox {
        x: control.width - width
        y: (control.height - height) / 2
        implicitWidth: Theme.toggleTrackWidth
        implicitHeight: Theme.toggleTrackHeight
        radius: height / 2
        color: !control.enabled ? Theme.toggleDisabled : control.checked ? Theme.toggleOn : Theme.toggleOff
        Behavior on color { ColorAnimation { duration: 120 } }

        RoundedBox {
            readonly property real inset: 4
            x: control.checked ? parent.width - width - inset : inset
            y: inset
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            color: Theme.toggleKnob
            borderColor: Theme.toggleKnobEdge
            borderWidth: 1
            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
        }
    }
}
