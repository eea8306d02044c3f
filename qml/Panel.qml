import QtQuick
import Numerella

// A rounded card on a soft shadow, with an optional heading; what is declared inside goes in
// its content area below the heading.
Item {
    id: panel

    property string title
    default property alias content: body.data
    // Room between the card's edge and what it holds.
    property real padding: Theme.spacingLarge + 4

    implicitWidth: 400
    implicitHeight: (title.length ? heading.implicitHeight + Theme.spacing : 0) + body.childrenRect.height + 2 * padding

    // Shadow: a few widening translucent layers under the card.
    Repeater {
        model: 3
        RoundedBox {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1) * 3
            anchors.topMargin: -(index + 1) * 3 + 8
            radius: Theme.panelRadius + (index + 1) * 3
            color: Theme.panelShadow
        }
    }

    RoundedBox {
        anchors.fill: parent
        radius: Theme.panelRadius
        color: Theme.surface
        borderColor: Theme.surfaceEdge
        borderWidth: 1
    }

    Text {
        id: heading
        visible: panel.title.length > 0
        x: panel.padding
        y: panel.padding
        width: panel.width - 2 * panel.padding
        text: panel.title
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textHeading
        font.bold: true
        color: Theme.textOnSurface
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    Item {
        id: body
        x: panel.padding
        y: heading.visible ? heading.y + heading.height + Theme.spacing : panel.padding
        width: panel.width - 2 * panel.padding
        height: panel.height - y - panel.padding
    }
}
