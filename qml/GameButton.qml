import QtQuick
import Numerella

// The game's push button: a rounded pill with a raised edge that sinks when pressed. Primary
// buttons are gold; secondary ones a lighter shade of the background. With an icon and no text it
// is a round icon button. A tap, a screen reader's press or Space while it has the focus clicks
// it, and a press takes the focus, as with Qt's controls; it is a plain item so that the controls'
// module need not load before the menu's first frame.
Item {
    id: control

    property string text
    property font font
    property bool primary: true
    property url iconSource
    // A button of a set width: its label shrinks to fit it, down to the label's design size,
    // when the system's text size grows it. Other buttons grow with their labels.
    property bool fitLabel: false
    // How far a fitted label may shrink (its design size unless set lower).
    property real fitFloor: designPixelSize
    readonly property real designPixelSize: font.pixelSize / Theme.textScale
    readonly property bool iconOnly: text.length === 0 && iconSource.toString().length > 0
    // Held by a press that is still over the button.
    readonly property bool down: area.pressed && area.containsMouse
    property real leftPadding: iconOnly ? 0 : Theme.spacingLarge + 4
    property real rightPadding: iconOnly ? 0 : Theme.spacingLarge + 4
    property real topPadding: control.down ? Theme.pressDepth : 0
    property real bottomPadding: control.down ? 0 : Theme.pressDepth
    readonly property real implicitContentWidth: content.implicitWidth
    // The label's or the icon's place inside the paddings.
    readonly property Item contentItem: content

    signal clicked()

    implicitWidth: iconOnly ? Theme.controlHeight
                            : Math.max(Theme.controlMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.controlHeight
    activeFocusOnTab: true

    font.family: Theme.fontFamily
    font.pixelSize: Theme.textButton
    font.bold: true
    // Drawn like every other text of the game.
    font.hintingPreference: Qt.application.font.hintingPreference
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    // A screen reader's press clicks the button.
    Accessible.onPressAction: if (control.enabled && AccessGate.Reaches(control)) control.clicked()
    Keys.onReleased: (event) => {
        if (event.key !== Qt.Key_Space || event.isAutoRepeat) return;
        event.accepted = true;
        control.clicked();
    }

    readonly property color faceColor: !enabled ? Theme.disabledFace : primary ? Theme.primary : Theme.secondary
    readonly property color edgeColor: !enabled ? Theme.disabledEdge : primary ? Theme.primaryEdge : Theme.secondaryEdge
    readonly property color labelColor: !enabled ? Theme.disabledText
                                      : primary ? Theme.textOnPrimary : Theme.textOnSecondary

    // The pill, under everything else.
    Item {
        anchors.fill: parent
        z: -1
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

    Item {
        id: content
        x: control.leftPadding
        y: control.topPadding
        width: Math.max(0, control.width - control.leftPadding - control.rightPadding)
        height: Math.max(0, control.height - control.topPadding - control.bottomPadding)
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

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: control.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: control.clicked()
    }
}
