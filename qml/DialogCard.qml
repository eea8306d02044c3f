import QtQuick
import Numerella

// The card of a dialog: a deep indigo face with a light rim on a soft shadow, made for white
// text, the game's buttons and bright accents (yellow notes, green marks). What is declared
// inside goes in its content area, inset by `padding`.
Item {
    id: card

    default property alias content: body.data
    readonly property real padding: Theme.spacingLarge + 4
    readonly property color face: "#2d3380"
    readonly property color rim: "#7079dc"
    // A darker well inside the card (input fields).
    readonly property color well: "#1b1f55"

    // Shadow: a few widening translucent layers under the card.
    Repeater {
        model: 3
        RoundedBox {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1) * 4
            anchors.topMargin: -(index + 1) * 4 + 10
            radius: Theme.panelRadius + (index + 1) * 4
            color: Qt.rgba(0.0, 0.0, 0.05, 0.16)
        }
    }

    RoundedBox {
        anchors.fill: parent
        radius: Theme.panelRadius
        color: card.rim
    }
    RoundedBox {
        anchors.fill: parent
        anchors.margins: 2
        radius: Theme.panelRadius - 2
        color: card.face
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
