import QtQuick
import QtQuick.Window
import Numerella

// The daily statistics window: the stars of each level and of all levels, with the day of the
// latest, three cards to a row when the window is wide, else one. It takes every tap, so the
// menu below cannot be used.
DailyStatsController {
    id: window
    objectName: "DailyStats"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    reviewMode: 3
    reviewTemplate: Component { Review {} }
    statsText: Array(6).fill(qsTr("No stars yet"))

    // The cards' text: at least 14.5 pixels on the window whatever the canvas's scale.
    readonly property real textSize: Window.width > 0 ? Math.max(13, 14.5 * width / Window.width) : 18
    readonly property var titles: [qsTr("Gentle"), qsTr("Easy"), qsTr("Medium"), qsTr("Hard"), qsTr("Master"), qsTr("All Levels")]
    // On a phone held upright the cards stand one above another, wide enough for their row.
    readonly property int gridColumns: columns === 3 ? 3 : 1
    readonly property real blockWidth: columns === 3 ? Math.min(300, (width - 80) / 3) : 380

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.statsShade }

    Panel {
        anchors.centerIn: parent
        objectName: "StatsPanel"
        width: statsGrid.width + 2 * padding
        // The cards take nearly all of a phone's width, or height when it lies on its side.
        padding: Theme.spacing
        // Wide windows are short: the blocks take the room of the heading.
        title: window.columns === 3 ? "" : qsTr("Daily Stars")

        Column {
            // A phone on its side is short: the buttons come closer to the cards.
            spacing: window.columns === 3 ? Theme.spacingSmall : Theme.spacing
            Grid {
                id: statsGrid
                objectName: "StatsGrid"
                columns: window.gridColumns
                spacing: window.columns === 3 ? 12 : 8
                Repeater {
                    model: 6
                    RoundedBox {
                        required property int index
                        width: window.blockWidth
                        height: 96
                        radius: 16
                        color: index === 5 ? Theme.statsTotalBlock : Theme.statsBlock
                        Text {
                            id: blockTitle
                            x: 10; y: 8
                            text: window.titles[index]
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.textSmall + 4
                            font.bold: true
                            color: Theme.textOnSurface
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            y: 6
                            spacing: 4
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 26
                                height: 26
                                source: "qrc:/assets/daily/star.svg"
                                sourceSize: Qt.size(78, 78)
                                smooth: true
                            }
                            Text {
                                objectName: "CountText" + index
                                text: window.countText.length > index ? window.countText[index] : ""
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.textBody + 4
                                font.bold: true
                                color: Theme.textOnSurface
                            }
                        }
                        // "Last solved" beside when, or the template's text before a first star.
                        readonly property var lines: (window.statsText.length > index ? window.statsText[index] : "").split("\n")
                        StatsTable {
                            x: 10
                            y: 54
                            width: parent.width - 20
                            visible: parent.lines.length === 2
                            card: index
                            textSize: window.textSize
                            labels: visible ? [parent.lines[0]] : []
                            values: visible ? [parent.lines[1]] : []
                        }
                        Text {
                            objectName: "StatsText" + index
                            x: 10
                            y: 54
                            width: parent.width - 20
                            visible: parent.lines.length !== 2
                            text: parent.lines.join(" ")
                            font.family: Theme.fontFamily
                            font.pixelSize: window.textSize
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
