import QtQuick
import QtQuick.Window
import Numerella

// The Plain statistics window: a card per level and one for all levels, three to a row when
// the window is wide, else two. It takes every tap, so the menu below cannot be used.
PlainStatsController {
    id: window
    objectName: "PlainStats"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    reviewMode: 1
    reviewTemplate: Component { Review {} }

    // The cards' text: at least 14.5 pixels on the window whatever the canvas's scale.
    readonly property real textSize: Window.width > 0 ? Math.max(13, 14.5 * width / Window.width) : 18
    readonly property var titles: [qsTr("Gentle"), qsTr("Easy"), qsTr("Medium"), qsTr("Hard"), qsTr("Master"), qsTr("All Levels")]
    readonly property real blockWidth: columns === 3 ? 240 : 204

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.statsShade }

    Panel {
        anchors.centerIn: parent
        width: statsGrid.width + 2 * padding
        objectName: "StatsPanel"
        // The cards take nearly all of a phone's width, or height when it lies on its side.
        padding: Theme.spacing
        // Wide windows are short: the blocks take the room of the heading.
        title: window.columns === 3 ? "" : qsTr("Random Sudoku")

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
                        required property int index
                        width: window.blockWidth
                        height: blockTitle.implicitHeight + table.implicitHeight + 20
                        radius: 16
                        color: index === 5 ? Theme.statsTotalBlock : Theme.statsBlock
                        Text {
                            id: blockTitle
                            x: 10; y: 6
                            text: window.titles[index]
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.textSmall + 4
                            font.bold: true
                            color: Theme.textOnSurface
                        }
                        StatsTable {
                            id: table
                            x: 10
                            anchors.top: blockTitle.bottom
                            anchors.topMargin: 2
                            width: parent.width - 20
                            textSize: window.textSize
                            card: index
                            labels: window.statsLabels
                            values: window.statsValues.length > index ? window.statsValues[index] : []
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
