import QtQuick
import QtQuick.Window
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

    readonly property real cardWidth: columns === 3 ? 240 : 204
    // The cards' text: at least 14.5 pixels on the window whatever the canvas's scale.
    readonly property real textSize: Window.width > 0 ? Math.max(13, 14.5 * width / Window.width) : 18

    // "Name: value" as a label and its value.
    function split(text) {
        const at = text.indexOf(": ")
        return at < 0 ? ["", text] : [text.substring(0, at), text.substring(at + 2)]
    }

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.statsShade }

    Panel {
        anchors.centerIn: parent
        objectName: "StatsPanel"
        width: statsGrid.width + 2 * padding
        // The cards take nearly all of a phone's width, or height when it lies on its side.
        padding: Theme.spacing
        // Wide windows are short: the cards take the room of the heading.
        title: window.columns === 3 ? "" : qsTr("Sudoku Pyramids")

        Column {
            // A phone on its side is short: the buttons come closer to the cards.
            spacing: window.columns === 3 ? Theme.spacingSmall : Theme.spacing
            Grid {
                id: statsGrid
                objectName: "StatsGrid"
                columns: window.columns
                spacing: window.columns === 3 ? 12 : 8
                Repeater {
                    model: 6
                    RoundedBox {
                        id: card
                        required property int index
                        width: window.cardWidth
                        height: 44 + table.implicitHeight + 32
                        radius: 16
                        color: Theme.statsBlock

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
                        readonly property var solved: window.split(window.solvedText.length > card.index ? window.solvedText[card.index] : "")
                        readonly property var time: window.split(window.timeText.length > card.index ? window.timeText[card.index] : "")
                        StatsTable {
                            id: table
                            x: 10
                            y: 44
                            width: parent.width - 20
                            card: card.index
                            textSize: window.textSize
                            labels: [card.solved[0], card.time[0]]
                            values: [card.solved[1], card.time[1]]
                        }
                        RoundedBox {
                            // The bar's track and its fill.
                            x: 10
                            anchors.top: table.bottom
                            anchors.topMargin: 8
                            width: parent.width - 20
                            height: 14
                            radius: 7
                            color: Theme.statsBarTrack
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
