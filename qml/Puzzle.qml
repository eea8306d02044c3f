import QtQuick
import Numerella

// The puzzle scene: the puzzle screen on its table. The grid sits in the puzzle area; the
// toolbar and the keypad of the screen's layout are made in the game area by the screen.
Scene {
    id: scene

    EventSystem {
        objectName: "EventSystem"
    }

    UiCanvas {
        id: canvas
        objectName: "Canvas"
        sortingOrder: 0

        PuzzleController {
            id: screen
            objectName: "PuzzleScreen"

            gameArea: gameArea
            puzzleArea: puzzleArea
            backImage: backImage
            cellParent: cellParent
            pausedLabel: pausedLabel

            cellTemplate: Component { Cell {} }
            dailyRewardTemplate: Component { DailyReward {} }
            reviewTemplate: Component { Review {} }
            // One per layout: RightLand, LeftLand, RightPort, LeftPort.
            toolbarList: [
                Component { ToolbarRightLand {} },
                Component { ToolbarLeftLand {} },
                Component { ToolbarRightPort {} },
                Component { ToolbarLeftPort {} }
            ]
            keypadList: [
                Component { KeypadRightLand {} },
                Component { KeypadLeftLand {} },
                Component { KeypadRightPort {} },
                Component { KeypadLeftPort {} }
            ]
            // The Assist tool's pictures when it saves, solves or shows the answer.
            editSprites: [
                "qrc:/assets/puzzle/save.svg",
                "qrc:/assets/puzzle/solve.svg",
                "qrc:/assets/puzzle/answer.svg"
            ]

            // The table: its colour, a soft light from above, and its texture or effect picture.
            Rectangle {
                objectName: "BackColor"
                anchors.fill: parent
                color: screen.tableColor
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.tableSheenTop }
                    GradientStop { position: 0.55; color: Theme.tableSheenMiddle }
                    GradientStop { position: 1.0; color: Theme.tableSheenBottom }
                }
            }
            View {
                id: backImage
                objectName: "BackImage"
                visible: false

                Image {
                    anchors.fill: parent
                    source: screen.backPicture
                    fillMode: screen.backTiled ? Image.Tile : Image.Stretch
                    smooth: true
                    asynchronous: false
                }
            }

            // Keeps clear of the display's notches; in landscape the screen leaves room for the
            // banner itself, beside the grid.
            SafeAreaChecker {
                ignoreLandscapeBanner: true
            }

            View {
                objectName: "SafeArea"

                View {
                    id: gameArea
                    objectName: "GameArea"
                }

                View {
                    id: puzzleArea
                    objectName: "PuzzleArea"

                    // The grid: a square board as large as the area allows, the cells on it
                    // with thin gaps between cells and wider ones between boxes.
                    View {
                        id: board
                        objectName: "Board"
                        readonly property real side: Math.floor(Math.min(puzzleArea.width, puzzleArea.height) * 0.97)
                        anchorMin: Qt.point(0.5, 0.5)
                        anchorMax: Qt.point(0.5, 0.5)
                        sizeDelta: Qt.point(side, side)

                        // A soft shadow under the board.
                        Rectangle {
                            anchors.fill: parent
                            anchors.topMargin: 5
                            anchors.bottomMargin: -5
                            radius: board.side * 0.035
                            color: Theme.boardShadow
                        }
                        Rectangle {
                            objectName: "BoardFrame"
                            anchors.fill: parent
                            radius: board.side * 0.035
                            color: screen.lineColor
                        }

                        View {
                            id: cellParent
                            objectName: "CellParent"

                            // One handler for the whole grid rather than one per cell: it hands
                            // the tap to the cell under it (hidden cells take none).
                            TapHandler {
                                onTapped: function(point) {
                                    const cell = cellParent.childAt(point.position.x, point.position.y)
                                    if (cell && cell.Tapped) cell.Tapped()
                                }
                            }
                        }

                        Column {
                            id: pausedLabel
                            objectName: "PausedLabel"
                            visible: false
                            anchors.centerIn: parent
                            spacing: Theme.spacing

                            Text {
                                objectName: "PausedText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTr("Paused")
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.textTitle * 0.8
                                font.bold: true
                                color: Theme.textOnBackground
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: board.side * 0.8
                                text: qsTr("The clock stands still.\nTap the play button to go on.")
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.textBody
                                color: Theme.textOnBackgroundMuted
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
        }
    }
}
