import QtQuick
import Numerella

// One help entry: a light card whose header opens and closes the description below it, with a
// button to the settings on entries that have one. Its height follows what is shown.
HelpItemController {
    id: entry

    readonly property real padding: Theme.spacing + 4
    // The list says whether the screen is short (landscape).
    readonly property bool landscape: parent ? parent.landscape === true : false
    // Descriptions are long reads: a little below the body size, smaller on a short screen.
    readonly property real descSize: landscape ? Theme.textSmall + 1 : Theme.textBody - 2

    rectDriven: false
    width: parent ? parent.width : 0
    height: card.height + (bottomPaddingShown ? Theme.spacingLarge : 0)
    plusSprite: "qrc:/assets/icons/expand_plus.svg"
    minusSprite: "qrc:/assets/icons/expand_minus.svg"

    RoundedBox {
        id: card
        width: parent.width
        // Laid out by bindings, not a positioner: the entry's height is right at once when it
        // opens or closes, so the list can be scrolled to it straight away.
        height: header.height + (entry.descShown ? divider.height + description.height : 0)
                + (entry.settingsShown ? settingsRow.height : 0)
        radius: Theme.controlRadius
        color: Theme.surface
        borderColor: entry.descShown ? Theme.primaryEdge : Theme.surfaceEdge
        borderWidth: entry.descShown ? 2 : 1
    }

    HelpHeader {
        id: header
        objectName: entry.objectName + "Header"
        width: parent.width
        height: implicitHeight
        title: entry.header
        expandSprite: entry.expandSprite
        expanded: entry.descShown
        compact: entry.landscape
    }

    Rectangle {
        // A hairline between the header and the description.
        id: divider
        visible: entry.descShown
        anchors.top: header.bottom
        x: entry.padding
        width: parent.width - 2 * entry.padding
        height: 1
        color: Theme.surfaceEdge
    }

    RichLabel {
        id: description
        objectName: entry.objectName + "Desc"
        visible: entry.descShown
        anchors.top: divider.bottom
        x: entry.padding
        width: parent.width - 2 * entry.padding
        topPadding: Theme.spacing
        // The description's own last line feed is its space below.
        markup: entry.desc
        font.pixelSize: entry.descSize
        color: Theme.textOnSurface
        lineHeight: 1.12
    }

    Item {
        id: settingsRow
        visible: entry.settingsShown
        anchors.top: description.bottom
        width: parent.width
        height: settingsButton.height + Theme.spacingLarge

        GameButton {
            id: settingsButton
            objectName: entry.objectName + "Settings"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            text: qsTr("Open Settings")
            onClicked: entry.ChangeSettings()
        }
    }
}
