import QtQuick
import Numerella

// The leaderboard screen of the game services on this device, over a dimmed screen: the list
// of boards with the local profile's best on each, or one board with the profile's entry.
LocalLeaderboardController {
    id: screen
    objectName: "LocalLeaderboard"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)

    readonly property real cardWidth: Math.min(width - 2 * Theme.margin, 520)
    readonly property real rowHeight: 60

    DialogShade {
        anchors.fill: parent
    }

    View {
        anchorMin: Qt.point(0.5, 0.5)
        anchorMax: Qt.point(0.5, 0.5)
        sizeDelta: Qt.point(screen.cardWidth, Math.min(screen.height - 2 * Theme.margin, content.implicitHeight + 2 * card.padding))

        DialogCard {
            id: card
            anchors.fill: parent

            Column {
                id: content
                width: parent.width
                spacing: Theme.spacing

                Text {
                    width: parent.width
                    text: qsTr("GAME SERVICES \u00b7 THIS DEVICE")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textSmall - 2
                    font.bold: true
                    font.letterSpacing: 2
                    color: Theme.textOnBackgroundMuted
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "BoardTitle"
                    width: parent.width
                    text: screen.title
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textHeading - 4
                    font.bold: true
                    color: Theme.textOnBackground
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                // The list of boards.
                Flickable {
                    visible: screen.listMode
                    width: parent.width
                    height: Math.min(rows.implicitHeight,
                                     screen.height - 4 * Theme.margin - 2 * card.padding - 160)
                    contentHeight: rows.implicitHeight
                    interactive: contentHeight > height + 1
                    clip: interactive
                    boundsBehavior: Flickable.StopAtBounds

                    Column {
                        id: rows
                        width: parent.width
                        spacing: 4

                        Repeater {
                            model: screen.boards
                            Item {
                                required property var modelData
                                objectName: "BoardRow" + modelData.board
                                width: rows.width
                                height: screen.rowHeight

                                // A plain rectangle: the software renderer clips it in the
                                // scrolling list, which it does not do for painted shapes.
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 14
                                    color: rowTouch.pressed ? card.rim : card.well
                                }
                                Text {
                                    anchors.left: parent.left
                                    anchors.leftMargin: Theme.spacing
                                    anchors.right: score.left
                                    anchors.rightMargin: Theme.spacingSmall
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: parent.modelData.name
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.textBody - 2
                                    color: Theme.textOnBackground
                                    elide: Text.ElideRight
                                }
                                Text {
                                    id: score
                                    objectName: "BoardScore" + parent.modelData.board
                                    anchors.right: parent.right
                                    anchors.rightMargin: Theme.spacing
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: parent.modelData.score
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.textBody
                                    font.bold: true
                                    color: parent.modelData.scored ? Theme.primary : Theme.textOnBackgroundMuted
                                }
                                MouseArea {
                                    id: rowTouch
                                    anchors.fill: parent
                                    Accessible.role: Accessible.Button
                                    Accessible.name: qsTr("%1, best %2").arg(parent.modelData.name).arg(parent.modelData.score)
                                    Accessible.onPressAction: if (AccessGate.Reaches(rowTouch)) screen.OpenBoard(parent.modelData.board)
                                    onClicked: screen.OpenBoard(parent.modelData.board)
                                }
                            }
                        }
                    }
                }

                // One board: the profile's entry.
                Item {
                    visible: !screen.listMode
                    width: parent.width
                    height: 96

                    RoundedBox {
                        anchors.fill: parent
                        radius: 20
                        color: card.well
                    }
                    Text {
                        id: rank
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacingLarge
                        anchors.verticalCenter: parent.verticalCenter
                        text: screen.hasScore ? "#1" : ""
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textHeading
                        font.bold: true
                        color: Theme.textOnBackgroundMuted
                    }
                    Text {
                        anchors.left: rank.right
                        anchors.leftMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("You")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textButton
                        font.bold: true
                        color: Theme.textOnBackground
                    }
                    Text {
                        objectName: "BoardBest"
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingLarge
                        anchors.verticalCenter: parent.verticalCenter
                        text: screen.scoreText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textHeading + 6
                        font.bold: true
                        color: Theme.primary
                    }
                }
                Text {
                    visible: !screen.listMode
                    width: parent.width
                    text: screen.hasScore ? qsTr("Your best on this device.") : qsTr("No score yet: solve a puzzle to get on the board.")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textSmall
                    color: Theme.textOnBackgroundMuted
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing

                    GameButton {
                        objectName: "AllBoards"
                        visible: !screen.listMode
                        primary: false
                        text: qsTr("All boards")
                        onClicked: screen.ShowList()
                    }
                    GameButton {
                        objectName: "BoardsDone"
                        text: qsTr("Done")
                        onClicked: screen.Close()
                    }
                }
            }
        }
    }
}
