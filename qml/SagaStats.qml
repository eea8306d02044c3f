import QtQuick
import Numerella

// The pyramid statistics window: a card per tower with its emblem, the bricks solved of those
// opened, a bar that grows to that share, and the total time; three cards to a row when the
// window is wide, else two. It takes every tap, so the menu below cannot be used.
SagaStatsController {
    id: window
    objectName: "SagaStats"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    reviewMode: 4
    reviewTemplate: Component { Review {} }

    readonly property real cardWidth: columns === 3 ? 224 : 200

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Qt.rgba(0.04, 0.05, 0.16, 0.55) }

    Panel {
        anchors.centerIn: parent
        width: statsGrid.width + 2 * padding
        // Wide windows are short: the cards take the room of the heading.
        title: window.columns === 3 ? "" : qsTr("Sudoku Pyramids")

        Column {
            spacing: Theme.spacing
            Grid {
                id: statsGrid
                objectName: "StatsGrid"
                columns: window.columns
                spacing: 12
                Repeater {
                    model: 6
                    RoundedBox {
                        id: card
                        required property int index
                        width: window.cardWidth
                        height: 124
                        radius: 16
                        color: "#eeecfb"

                        TowerEmblem {
                            x: 12
                            y: 12
                            width: 30
                            color: window.towerColors[card.index]
                        }
                        Text {
                            x: 52
                            y: 8
                            width: parent.width - 60
                            text: window.towerNames[card.index]
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.textSmall + 3
                            font.bold: true
                            color: Theme.textOnSurface
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "Solved" + (card.index + 1)
                            x: 12
                            y: 44
                            text: window.solvedText.length > card.index ? window.solvedText[card.index] : ""
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            color: Theme.textOnSurfaceMuted
                        }
                        RoundedBox {
                            // The bar's track and its fill.
                            x: 12
                            y: 70
                            width: parent.width - 24
                            height: 14
                            radius: 7
                            color: "#d8d5ee"
                            RoundedBox {
                                objectName: "Bar" + (card.index + 1)
                                readonly property real fill: window.fillImage.length > card.index ? window.fillImage[card.index] : 0
                                visible: fill > 0
                                width: Math.max(height, parent.width * fill)
                                height: parent.height
                                radius: 7
                                color: Qt.darker(window.towerColors[card.index], 1.05)
                                borderColor: Qt.darker(window.towerColors[card.index], 1.5)
                                borderWidth: 1
                            }
                        }
                        Text {
                            objectName: "Time" + (card.index + 1)
                            x: 12
                            y: 92
                            text: window.timeText.length > card.index ? window.timeText[card.index] : ""
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            color: Theme.textOnSurfaceMuted
                        }
                    }
                }
            }
            // The last solved puzzle's review beside the close button, when there is one.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                GameButton {
                    objectName: "StatsReview"
                    visible: window.canReview
                    primary: false
                    text: qsTr("Review")
                    onClicked: window.ShowReview()
                }
                GameButton {
                    objectName: "CloseStats"
                    text: qsTr("Close")
                    onClicked: window.CloseStats()
                }
            }
        }
    }
}
