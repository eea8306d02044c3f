import QtQuick
import QtQuick.Templates as T
import Numerella

// The game's push button: a rounded pill with a raised edge that sinks when pressed. Primary
// buttons are gold; secondary ones a lighter shade of the background. With an icon and no text it
// is a round icon button.
T.Button {
    id: control

    property bool primary: true
    property url iconSource
    // A button of a set width: its label shrinks to fit it, down to the label's design size,
    // when the system's text size grows it. Other buttons grow with their labels.
    property bool fitLabel: false
    // How far a fitted label may shrink (its design size unless set lower).
    property real fitFloor: designPixelSize
    readonly property real designPixelSize: font.pixelSize / Theme.textScale
    readonly property bool iconOnly: text.length === 0 && iconSource.toString().length > 0

    implicitWidth: iconOnly ? Theme.controlHeight
                            : Math.max(Theme.controlMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.controlHeight
    leftPadding: iconOnly ? 0 : Theme.spacingLarge + 4
    rightPadding: iconOnly ? 0 : Theme.spacingLarge + 4
    topPadding: control.down ? Theme.pressDepth : 0
    bottomPadding: control.down ? 0 : Theme.pressDepth

    font.family: Theme.fontFamily
    font.pixelSize: Theme.textButton
    font.bold: true
    // Drawn like every other text of the game, whether or not the controls' style is loaded yet.
    font.hintingPreference: Qt.application.font.hintingPreference
    Accessible.name: text
    // A screen reader's press clicks the button (Qt's own press action does not emit clicked).
    Accessible.onPressAction: if (control.enabled && AccessGate.Reaches(control)) control.clicked()

    readonly property color faceColor: !enabled ? Theme.disabledFace : primary ? Theme.primary : Theme.secondary
    readonly property color edgeColor: !enabled ? Theme.disabledEdge : primary ? Theme.primaryEdge : Theme.secondaryEdge
    readonly property color labelColor: !enabled ? Theme.disabledText
                                      : primary ? Theme.textOnPrimary : Theme.textOnSecondary

    contentItem: Item {
        // What the label needs: at its design size when it may shrink to that.
        implicitWidth: control.fitLabel ? designMetrics.advanceWidth : label.implicitWidth
        implicitHeight: label.implicitHeight
        TextMetrics {
            id: designMetrics
            text: control.text
            font.family: control.font.family
            font.bold: control.font.bold
            font.pixelSize: control.designPixelSize
        }
        Text {
            id: label
            anchors.fill: parent
            visible: !control.iconOnly
            text: control.text
            font: control.font
            color: control.labelColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: control.fitLabel ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Math.floor(control.fitFloor)
            elide: Text.ElideRight
        }
        Image {
            visible: control.iconOnly
            anchors.centerIn: parent
            width: Theme.controlHeight * 0.56
            height: width
            source: control.iconSource
            sourceSize: Qt.size(width * 3, height * 3)
            smooth: true
            opacity: control.enabled ? 1 : 0.5
        }
    }

    background: Item {
        RoundedBox {
            // The raised edge under the face.
            anchors.fill: parent
            anchors.topMargin: Theme.pressDepth
            radius: control.iconOnly ? height / 2 : Theme.controlRadius
            color: control.edgeColor
        }
        RoundedBox {
            id: face
            anchors.fill: parent
            anchors.topMargin: control.down ? Theme.pressDepth : 0
            anchors.bottomMargin: control.down ? 0 : Theme.pressDepth
            radius: control.iconOnly ? height / 2 : Theme.controlRadius
            color: control.faceColor
        }
        RoundedBox {
            // A soft highlight on the upper half of a gold face.
            visible: control.enabled && control.primary
            x: face.x + 6
            y: face.y + 4
            width: face.width - 12
            height: face.height / 2 - 4
            radius: face.radius - 6
            color: Theme.primaryHighlight
        }
    }
}
