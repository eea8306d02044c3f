import QtQuick
import Numerella

// The achievement banner: a card with a gold medal and the achievement's name, across the top of
// the screen just below its safe area's edge. It slides down into place, stays above dialogs
// and takes no taps.
AchBannerController {
    id: banner
    objectName: "AchBanner"
    anchorMin: Qt.point(0, 1)
    anchorMax: Qt.point(1, 1)
    pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(-2 * Theme.margin, card.implicitHeight)
    z: 900

    readonly property real medalSize: 56
    // The card hugs the medal and the name, within these bounds.
    readonly property real minCardWidth: 300
    readonly property real maxCardWidth: 460

    Panel {
        id: card
        objectName: "AchBannerCard"
        anchors.horizontalCenter: parent.horizontalCenter
        // Hidden above the top edge until it appears.
        y: -(1 - banner.appear) * (height + banner.anchoredPosition.y * -1 + 24)
        opacity: banner.appear
        width: Math.min(banner.width, banner.maxCardWidth,
                        Math.max(banner.minCardWidth,
                                 banner.medalSize + Theme.spacing + titleText.implicitWidth + 2 * padding))
        height: parent.height

        Item {
            width: parent.width
            height: banner.medalSize

            Item {
                id: medal
                width: banner.medalSize
                height: width

                RoundedBox {
                    // The medal's rim, then its face with a lighter ring.
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.primaryEdge
                }
                RoundedBox {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: width / 2
                    color: Theme.primaryHighlight
                }
                RoundedBox {
                    anchors.fill: parent
                    anchors.margins: 7
                    radius: width / 2
                    color: Theme.primary
                }
                Image {
                    anchors.centerIn: parent
                    width: parent.width * 0.56
                    height: width
                    source: "qrc:/assets/icons/star.svg"
                    sourceSize: Qt.size(width * 3, height * 3)
                    smooth: true
                }
            }

            Text {
                id: titleText
                objectName: "AchBannerTitle"
                anchors.left: medal.right
                anchors.leftMargin: Theme.spacing
                anchors.right: parent.right
                height: parent.height
                text: banner.title
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textButton
                font.bold: true
                color: Theme.textOnSurface
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: Theme.textSmall
            }
        }
    }
}
