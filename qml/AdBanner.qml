import QtQuick
import Numerella

// The house banner advert: the advert's picture, title and tagline on the game's deep card
// colour, with a gold button for a promoted game. Sizes are in density-independent units
// (`unit` window units each), as the banner's own size is.
BannerAdController {
    id: banner
    visible: false

    readonly property real pad: 8 * unit
    readonly property color face: Theme.card

    MouseArea {
        // A tap anywhere on a promotion opens its store page.
        anchors.fill: parent
        enabled: banner.promotion
        onClicked: banner.ActionPressed()
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Advert: %1").arg(banner.title)
        Accessible.ignored: !banner.promotion
        Accessible.onPressAction: if (AccessGate.Reaches(banner)) banner.ActionPressed()
    }

    readonly property real corner: banner.fullWidth ? 0 : 8 * unit

    // The face on a light rim along the top edge; a centred banner rounds its top corners (its
    // lower half is square, down to the screen's edge).
    RoundedBox {
        anchors.fill: parent
        radius: banner.corner
        color: Theme.cardRim
    }
    RoundedBox {
        anchors.fill: parent
        anchors.topMargin: Math.max(1, banner.unit)
        anchors.leftMargin: banner.fullWidth ? 0 : Math.max(1, banner.unit)
        anchors.rightMargin: anchors.leftMargin
        radius: banner.corner
        color: banner.face
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: parent.height / 2
        anchors.leftMargin: banner.fullWidth ? 0 : Math.max(1, banner.unit)
        anchors.rightMargin: anchors.leftMargin
        color: banner.face
    }

    Row {
        id: content
        anchors.fill: parent
        anchors.leftMargin: banner.pad
        anchors.rightMargin: banner.pad
        spacing: banner.pad

        Image {
            id: picture
            objectName: "BannerPicture"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(banner.height - 2 * banner.pad, 56 * banner.unit)
            height: width
            source: banner.picture
            sourceSize: Qt.size(width * 2, height * 2)
            smooth: true
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - picture.width - (action.visible ? action.width + content.spacing : 0)
                   - content.spacing
            spacing: 2 * banner.unit

            Row {
                width: parent.width
                spacing: 6 * banner.unit
                AdBadge {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 14 * banner.unit
                }
                Text {
                    objectName: "BannerTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x
                    text: banner.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 15 * banner.unit
                    font.bold: true
                    color: Theme.textOnBackground
                    elide: Text.ElideRight
                }
            }
            Text {
                objectName: "BannerTagline"
                width: parent.width
                text: banner.tagline
                font.family: Theme.fontFamily
                font.pixelSize: 12.5 * banner.unit
                color: Theme.textOnBackgroundMuted
                elide: Text.ElideRight
            }
        }

        RoundedBox {
            id: action
            objectName: "BannerAction"
            visible: banner.promotion
            anchors.verticalCenter: parent.verticalCenter
            width: actionLabel.implicitWidth + 24 * banner.unit
            height: 32 * banner.unit
            radius: height / 2
            color: Theme.primary

            Text {
                id: actionLabel
                anchors.centerIn: parent
                text: banner.actionText
                font.family: Theme.fontFamily
                font.pixelSize: 13 * banner.unit
                font.bold: true
                color: Theme.textOnPrimary
            }
        }
    }
}
