import QtQuick
import Numerella

// The card of a dialog: a deep indigo face with a light rim on a soft shadow, made for white
// text, the game's buttons and bright accents (yellow notes, green marks). What is declared
// inside goes in its content area, inset by `padding`.
Item {
    id: card

    default property alias content: body.data
    readonly property real padding: Theme.spacingLarge + 4
    readonly property color face: Theme.card
    readonly property color rim: Theme.cardRim
    // A darker well inside the card (input fields).
    readonly property color well: Theme.cardWell

    // Shadow: a few widening translucent layers under the card.
    Repeater {
        model: 3
        RoundedBox {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1) * 4
            anchors.topMargin: -(index + 1) * 4 + 10
            radius: Theme.panelRadius + (index + 1) * 4
            color: Theme.cardShadow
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
