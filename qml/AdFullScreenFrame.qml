import QtQuick
import Numerella

// What the interstitial and the rewarded advert share: the background that takes every tap, the
// top bar with the "Ad" tag and the close button, the reward's countdown (rewarded adverts only:
// under the bar in portrait, in its middle in landscape) and the advert's showcase in the rest of
// the safe area. `ad` is the advert's view; the names of the parts start with `names`
// ("Interstitial", "Rewarded").
Item {
    id: frame

    property var ad
    property string names

    MouseArea {
        // Nothing under the advert can be used while it shows.
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    // The advert's views are made the first time it shows (and kept), not with the first frame
    // of the game.
    onVisibleChanged: if (visible) views.active = true
    Loader {
        id: views
        anchors.fill: parent
        active: false
        // The canvas sizes itself from its parent: a plain item takes the loader's size for it.
        sourceComponent: Component {
    Item {
    UiCanvas {
        id: canvas

        Backdrop {
            anchors.fill: parent
        }

        Item {
            id: safe
            x: frame.ad.safeArea.x / canvas.scaleFactor
            y: frame.ad.safeArea.y / canvas.scaleFactor
            width: frame.ad.safeArea.width / canvas.scaleFactor
            height: frame.ad.safeArea.height / canvas.scaleFactor

            Item {
                id: bar
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.margin
                height: Theme.controlHeight

                Row {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingSmall
                    AdBadge {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 26
                    }
                    Text {
                        objectName: frame.names + "Sponsor"
                        anchors.verticalCenter: parent.verticalCenter
                        text: frame.ad.sponsor
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textSmall
                        color: Theme.textOnBackgroundMuted
                    }
                }

                GameButton {
                    objectName: frame.names + "Close"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    primary: false
                    iconSource: "qrc:/assets/ads/close.svg"
                    Accessible.name: qsTr("Close")
                    onClicked: frame.ad.Close()
                }
            }

            RoundedBox {
                id: reward
                objectName: frame.names + "RewardPill"
                visible: frame.ad.rewarded
                x: (parent.width - width) / 2
                y: canvas.landscape ? bar.y + (bar.height - height) / 2 : bar.y + bar.height + Theme.spacing
                width: rewardLabel.implicitWidth + 2 * Theme.spacingLarge
                height: 48
                radius: height / 2
                color: Theme.secondaryEdge
                borderColor: frame.ad.rewardEarned ? Theme.toggleOn : Theme.secondary
                borderWidth: 2

                RoundedBox {
                    // The share played so far.
                    x: 2
                    y: 2
                    width: Math.max(height, (parent.width - 4) * frame.ad.rewardProgress)
                    height: parent.height - 4
                    radius: height / 2
                    color: frame.ad.rewardEarned ? Theme.toggleOn : Theme.secondary
                }
                Text {
                    id: rewardLabel
                    objectName: frame.names + "RewardText"
                    anchors.centerIn: parent
                    text: frame.ad.rewardText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textSmall + 2
                    font.bold: true
                    color: Theme.textOnSecondary
                }
            }

            Item {
                id: stage
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: reward.visible && !canvas.landscape ? reward.bottom : bar.bottom
                anchors.bottom: parent.bottom
                anchors.margins: Theme.margin

                AdShowcase {
                    anchors.centerIn: parent
                    ad: frame.ad
                    names: frame.names
                    landscape: canvas.landscape
                    // Small screens get the whole advert, a little smaller.
                    scale: Math.min(1, stage.width / implicitWidth, stage.height / implicitHeight)
                }
            }
        }
    }
    }
        }
    }
}
