import QtQuick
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

    readonly property var titles: [qsTr("Gentle"), qsTr("Easy"), qsTr("Medium"), qsTr("Hard"), qsTr("Master"), qsTr("All Levels")]
    readonly property real blockWidth: columns === 3 ? 220 : 196

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Qt.rgba(0.04, 0.05, 0.16, 0.55) }

    Panel {
        anchors.centerIn: parent
        width: statsGrid.width + 2 * padding
        // Wide windows are short: the blocks take the room of the heading.
        title: window.columns === 3 ? "" : qsTr("Random Sudoku")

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
                        required property int index
                        width: window.blockWidth
                        height: blockText.implicitHeight + blockTitle.implicitHeight + 28
                        radius: 16
                        color: index === 5 ? "#fff3cf" : "#eeecfb"
                        Text {
                            id: blockTitle
                            x: 12; y: 8
                            text: window.titles[index]
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.textSmall + 2
                            font.bold: true
                            color: Theme.textOnSurface
                        }
                        Text {
                            id: blockText
                            objectName: "StatsText" + index
                            x: 12
                            anchors.top: blockTitle.bottom
                            anchors.topMargin: 4
                            width: parent.width - 24
                            text: window.statsText.length > index ? window.statsText[index] : ""
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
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
