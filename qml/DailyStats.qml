import QtQuick
import Numerella

// The daily statistics window: the stars of each level and of all levels, with the day of the
// latest, three cards to a row when the window is wide, else two. It takes every tap, so the
// menu below cannot be used.
DailyStatsController {
    id: window
    objectName: "DailyStats"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    reviewMode: 3
    reviewTemplate: Component { Review {} }
    statsText: Array(6).fill(qsTr("No stars yet"))

    readonly property var titles: [qsTr("Gentle"), qsTr("Easy"), qsTr("Medium"), qsTr("Hard"), qsTr("Master"), qsTr("All Levels")]
    readonly property real blockWidth: columns === 3 ? 220 : 196

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Qt.rgba(0.04, 0.05, 0.16, 0.55) }

    Panel {
        anchors.centerIn: parent
        width: statsGrid.width + 2 * padding
        // Wide windows are short: the blocks take the room of the heading.
        title: window.columns === 3 ? "" : qsTr("Daily Stars")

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
                        height: 118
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
                        Text {
                            objectName: "StatsText" + index
                            x: 12
                            y: 50
                            width: parent.width - 24
                            text: window.statsText.length > index ? window.statsText[index] : ""
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            lineHeight: 1.1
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
