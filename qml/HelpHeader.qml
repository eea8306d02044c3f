import QtQuick
import Numerella

// The header row of a help entry: its title and a round expand mark. The whole row is the touch
// target that opens and closes the entry.
HelpHeaderController {
    id: header

    property string title
    property url expandSprite
    property bool expanded
    // A slimmer row for short screens.
    property bool compact
    readonly property real padding: Theme.spacing + 4

    rectDriven: false
    implicitHeight: Math.max(Theme.controlHeight + (compact ? 0 : Theme.spacing),
                             titleText.implicitHeight + 2 * Theme.spacingSmall)
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: if (AccessGate.Reaches(header)) header.Pressed()

    RichLabel {
        id: titleText
        objectName: header.objectName + "Title"
        anchors.left: parent.left
        anchors.leftMargin: header.padding
        anchors.right: mark.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        markup: header.title
        font.pixelSize: Theme.textButton
        font.bold: true
        color: Theme.textOnSurface
    }

    RoundedBox {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: header.padding - 4
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: width / 2
        color: header.expanded ? Theme.primary : Theme.surfaceEdge

        Image {
            anchors.centerIn: parent
            width: 30
            height: 30
            source: header.expandSprite
            sourceSize: Qt.size(width * 3, height * 3)
            smooth: true
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: header.Pressed()
    }
}
