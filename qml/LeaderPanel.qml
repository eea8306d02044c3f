import QtQuick
import Numerella

// The leaderboard panel: a page over the whole screen with a top bar (back button and heading)
// and a button per leaderboard, grouped into the level boards and the daily and pyramid boards;
// while the player must sign in, the sign-in introduction takes their place. It takes every
// tap, so the menu below cannot be used while it is open.
LeaderPanelController {
    id: panel
    objectName: "LeaderPanel"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    intro: introView

    readonly property bool landscape: width > height
    // Where the page's controls go: the screen's safe area when the canvas has one.
    readonly property Item safeArea: safeAreaOf(parent)
    function safeAreaOf(canvas) {
        if (!canvas) return null
        for (let i = 0; i < canvas.children.length; ++i) {
            if (canvas.children[i].objectName === "SafeArea") return canvas.children[i]
        }
        return null
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Backdrop {
        anchors.fill: parent
    }

    component BoardButton: GameButton {
        required property int board
        objectName: "Board" + board
        primary: false
        text: panel.boardNames[board]
        onClicked: panel.ShowLeaderboard(board)
    }

    component Caption: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textSmall
        font.bold: true
        font.letterSpacing: 2
        color: Theme.textOnBackgroundMuted
    }

    Item {
        id: page
        x: panel.safeArea ? panel.safeArea.x : 0
        y: panel.safeArea ? panel.safeArea.y : 0
        width: panel.safeArea ? panel.safeArea.width : panel.width
        height: panel.safeArea ? panel.safeArea.height : panel.height

        Item {
            id: topBar
            anchors.top: parent.top
            anchors.topMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.margin
            height: Theme.controlHeight + Theme.spacing

            GameButton {
                objectName: "LeaderClose"
                primary: false
                iconSource: "qrc:/assets/icons/back.svg"
                Accessible.name: qsTr("Back")
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                onClicked: panel.ExitLeaderboards()
            }
            Text {
                objectName: "LeaderHeading"
                anchors.centerIn: parent
                text: qsTr("Leaderboards")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textHeading
                font.bold: true
                color: Theme.textOnBackground
            }
        }

        Flickable {
            id: scroller
            anchors.top: topBar.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            contentWidth: width
            contentHeight: Math.max(height, (introView.visible ? introView.implicitHeight : boardsView.implicitHeight)
                                            + 2 * Theme.spacing)
            interactive: contentHeight > height + 1
            boundsBehavior: Flickable.StopAtBounds
            clip: interactive

            Column {
                id: boardsView
                objectName: "LeaderBoards"
                visible: !introView.visible
                anchors.centerIn: parent
                spacing: Theme.spacingLarge

                // Portrait: one column; landscape: the level boards in two columns beside the
                // other three.
                readonly property real columnWidth: panel.landscape ? 190 : Math.min(page.width - 2 * Theme.margin, 400)
                readonly property real otherWidth: panel.landscape ? 300 : columnWidth

                Grid {
                    columns: panel.landscape ? 2 : 1
                    columnSpacing: 2 * Theme.spacingLarge
                    rowSpacing: Theme.spacingLarge

                    Column {
                        spacing: Theme.spacingSmall
                        Caption {
                            text: qsTr("PUZZLES SOLVED")
                        }
                        Grid {
                            columns: panel.landscape ? 2 : 1
                            spacing: Theme.spacing - 4
                            Repeater {
                                model: 5
                                BoardButton {
                                    required property int index
                                    board: index
                                    width: boardsView.columnWidth
                                }
                            }
                        }
                    }
                    Column {
                        spacing: Theme.spacingSmall
                        Caption {
                            text: qsTr("DAILY AND PYRAMIDS")
                        }
                        Repeater {
                            model: 3
                            BoardButton {
                                required property int index
                                board: 5 + index
                                width: boardsView.otherWidth
                            }
                        }
                    }
                }

                GameButton {
                    objectName: "LeaderSignOut"
                    visible: panel.onGoogle
                    anchors.horizontalCenter: parent.horizontalCenter
                    primary: false
                    text: qsTr("Sign out")
                    font.pixelSize: Theme.textBody
                    onClicked: panel.GoogleSignout()
                }
            }

            // The emblem over the text in portrait, beside it in landscape.
            Grid {
                id: introView
                objectName: "LeaderIntro"
                visible: false
                anchors.centerIn: parent
                columns: panel.landscape ? 2 : 1
                spacing: Theme.spacingLarge
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter

                readonly property real textWidth: Math.min(page.width - 2 * Theme.margin - (panel.landscape ? 112 + spacing : 0), 460)

                RoundedBox {
                    width: 112
                    height: 112
                    radius: 56
                    color: Theme.primary

                    Image {
                        anchors.centerIn: parent
                        width: 64
                        height: 64
                        source: "qrc:/assets/icons/star.svg"
                        sourceSize: Qt.size(192, 192)
                    }
                }
                Column {
                    width: introView.textWidth
                    spacing: Theme.spacingLarge

                    Text {
                        width: parent.width
                        text: qsTr("Climb the leaderboards")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textHeading
                        font.bold: true
                        color: Theme.textOnBackground
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "LeaderIntroText"
                        width: parent.width
                        text: qsTr("Sign in with Google Play Games to post your solved puzzles, daily stars and pyramids, and see how you rank.")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textBody
                        color: Theme.textOnBackgroundMuted
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        lineHeight: 1.1
                    }
                    GameButton {
                        objectName: "LeaderSignIn"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(parent.width, 300)
                        text: qsTr("Sign in")
                        onClicked: panel.GoogleSignin()
                    }
                }
            }
        }
    }
}
