import QtQuick
import QtQuick.Shapes
import Numerella

// The body of a full-screen house advert: its picture on a glow of its colour, its title, text
// and button, stacked in portrait and side by side in landscape. `ad` is the advert's view;
// the names of the parts start with `names`.
Item {
    id: showcase

    property var ad
    property string names
    property bool landscape

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: showcase.landscape ? 2 : 1
        columnSpacing: 40
        rowSpacing: 28
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Item {
            id: artwork
            width: showcase.landscape ? 270 : 250
            height: width

            Shape {
                anchors.fill: parent
                antialiasing: true
                ShapePath {
                    strokeWidth: -1
                    fillGradient: RadialGradient {
                        centerX: artwork.width / 2; centerY: artwork.height / 2
                        focalX: centerX; focalY: centerY
                        centerRadius: artwork.width / 2
                        GradientStop { position: 0.0; color: Qt.rgba(showcase.ad.accent.r, showcase.ad.accent.g, showcase.ad.accent.b, 0.55) }
                        GradientStop { position: 0.55; color: Qt.rgba(showcase.ad.accent.r, showcase.ad.accent.g, showcase.ad.accent.b, 0.18) }
                        GradientStop { position: 1.0; color: Qt.rgba(showcase.ad.accent.r, showcase.ad.accent.g, showcase.ad.accent.b, 0.0) }
                    }
                    startX: 0; startY: 0
                    PathLine { x: artwork.width; y: 0 }
                    PathLine { x: artwork.width; y: artwork.height }
                    PathLine { x: 0; y: artwork.height }
                    PathLine { x: 0; y: 0 }
                }
            }
            Image {
                objectName: showcase.names + "Picture"
                anchors.centerIn: parent
                width: parent.width * 0.68
                height: width
                source: showcase.ad.picture
                sourceSize: Qt.size(width * 2, height * 2)
                smooth: true
            }
        }

        Column {
            id: words
            width: showcase.landscape ? 400 : 420
            spacing: Theme.spacing

            Text {
                objectName: showcase.names + "Title"
                width: parent.width
                text: showcase.ad.title
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textHeading + 4
                font.bold: true
                color: Theme.textOnBackground
                horizontalAlignment: showcase.landscape ? Text.AlignLeft : Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                objectName: showcase.names + "Text"
                width: parent.width
                text: showcase.ad.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textBody
                lineHeight: 1.15
                color: Theme.textOnBackgroundMuted
                horizontalAlignment: showcase.landscape ? Text.AlignLeft : Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Item {
                width: 1
                height: Theme.spacingSmall
            }
            GameButton {
                objectName: showcase.names + "Action"
                visible: showcase.ad.actionShown
                x: showcase.landscape ? 0 : (parent.width - width) / 2
                width: Math.max(implicitWidth, 260)
                text: showcase.ad.actionText
                onClicked: showcase.ad.ActionPressed()
            }
        }
    }
}
