import QtQuick
import QtQuick.Templates as T
import Numerella

// The game's push button: a rounded pill with a raised edge that sinks when pressed. Primary
// buttons are gold; secondary ones are glass over the background.
T.Button {
    id: control

    property bool primary: true

    implicitWidth: Math.max(Theme.controlMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.spacingLarge + 4
    rightPadding: Theme.spacingLarge + 4
    topPadding: control.down ? Theme.pressDepth : 0
    bottomPadding: control.down ? 0 : Theme.pressDepth

    font.family: Theme.fontFamily
    font.pixelSize: Theme.textButton
    font.bold: true

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? Theme.disabledText
             : control.primary ? Theme.textOnPrimary : Theme.textOnSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        Rectangle {
            // The raised edge under the face.
            anchors.fill: parent
            anchors.topMargin: Theme.pressDepth
            radius: Theme.controlRadius
            color: control.primary ? Theme.primaryEdge : "#000000"
            opacity: control.primary ? 1 : 0.22
        }
        Rectangle {
            id: face
            anchors.fill: parent
            anchors.topMargin: control.down ? Theme.pressDepth : 0
            anchors.bottomMargin: control.down ? 0 : Theme.pressDepth
            radius: Theme.controlRadius
            color: control.primary ? Theme.primary : Theme.secondary
            opacity: !control.enabled ? 0.45 : control.primary ? 1 : Theme.secondaryOpacity
        }
        Rectangle {
            // A soft highlight on the upper half of the face.
            x: face.x + 6
            y: face.y + 4
            width: face.width - 12
            height: face.height / 2 - 4
            radius: Theme.controlRadius - 6
            color: "#ffffff"
            opacity: control.primary ? 0.28 : 0.08
        }
    }
}
