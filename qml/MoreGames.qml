import QtQuick
import QtQuick.Layouts
import Numerella

// The more-games panel: a page over the whole screen with a back button, the two-piece header
// ("More" over "Games" in portrait, side by side in landscape) and an entry for each of the
// maker's other games, which opens its store page. The controller places the header pieces and
// sets the entries' heights and spacing for the orientation. It takes every tap, so the menu
// below cannot be used while it is open.
MoreGamesController {
    id: panel
    objectName: "MoreGames"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)

    headerMore: moreView
    headerGames: gamesView
    layoutGroup: entries
    gameList: [game0, game1, game2]

    readonly property bool landscape: width > height
    // The header's text size, and the height of each piece: a little less than the distance
    // between the two pieces in portrait, where they stack.
    readonly property real headerSize: 54
    readonly property real headerLine: 54
    // Where the page's controls go: the screen's safe area when the canvas has one.
    PanelArea {
        id: safe
        canvas: panel.parent
        panelWidth: panel.width
        panelHeight: panel.height
    }
    readonly property Item safeArea: safe.area

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Backdrop {
        anchors.fill: parent
    }

    // One promoted game: its picture, name and pitch on a card; the whole card opens its page.
    component GameEntry: Item {
        id: entry

        required property int gameNum
        property alias picture: icon.source
        property alias title: titleText.text
        property alias pitch: pitchText.text

        objectName: "Game" + gameNum
        Layout.fillWidth: true
        Layout.preferredHeight: 130

        MouseArea {
            id: touch
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("More about %1").arg(entry.title)
            Accessible.onPressAction: if (AccessGate.Reaches(touch)) panel.MoreDetails(entry.gameNum)
            onClicked: panel.MoreDetails(entry.gameNum)
        }

        RoundedBox {
            // The card's lower edge, which the card sinks onto when pressed.
            anchors.fill: parent
            anchors.topMargin: Theme.pressDepth
            radius: Theme.controlRadius
            color: Theme.surfaceEdge
        }
        RoundedBox {
            id: card
            anchors.fill: parent
            anchors.topMargin: touch.pressed ? Theme.pressDepth : 0
            anchors.bottomMargin: touch.pressed ? 0 : Theme.pressDepth
            radius: Theme.controlRadius
            color: Theme.surface

            Image {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height - 2 * Theme.spacing + 4
                width: height
                sourceSize: Qt.size(288, 288)
                smooth: true
            }
            Column {
                anchors.left: icon.right
                anchors.leftMargin: Theme.spacing
                anchors.right: chevron.left
                anchors.rightMargin: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    id: titleText
                    objectName: "GameTitle" + entry.gameNum
                    width: parent.width
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textButton
                    font.bold: true
                    color: Theme.textOnSurface
                    elide: Text.ElideRight
                }
                Text {
                    id: pitchText
                    width: parent.width
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textSmall
                    color: Theme.textOnSurfaceMuted
                    wrapMode: Text.Wrap
                    maximumLineCount: panel.landscape ? 2 : 3
                    elide: Text.ElideRight
                    lineHeight: 1.05
                }
            }
            RoundedBox {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                radius: 22
                color: Theme.primary

                Image {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    // The back arrow, turned to point forward.
                    rotation: 180
                    source: "qrc:/assets/icons/back.svg"
                    sourceSize: Qt.size(96, 96)
                }
            }
        }
    }

    component HeaderPiece: View {
        property alias text: label.text
        property alias color: label.color
        anchorMin: Qt.point(0.5, 0.5)
        anchorMax: Qt.point(0.5, 0.5)
        sizeDelta: Qt.point(label.implicitWidth, panel.headerLine)

        Text {
            id: label
            anchors.centerIn: parent
            font.family: Theme.fontFamily
            font.pixelSize: panel.headerSize
            font.bold: true
        }
    }

    Item {
        id: page
        x: panel.safeArea ? panel.safeArea.x : 0
        y: panel.safeArea ? panel.safeArea.y : 0
        width: panel.safeArea ? panel.safeArea.width : panel.width
        height: panel.safeArea ? panel.safeArea.height : panel.height

        GameButton {
            objectName: "MoreGamesClose"
            primary: false
            iconSource: "qrc:/assets/icons/back.svg"
            Accessible.name: qsTr("Back")
            x: Theme.margin
            y: Theme.spacing + Theme.spacing / 2
            onClicked: panel.ExitMoreGames()
        }

        Column {
            anchors.centerIn: parent
            // Clear of the back button in landscape, where the header shares its row.
            anchors.verticalCenterOffset: panel.landscape ? Theme.spacing : 0
            spacing: panel.landscape ? Theme.spacing : Theme.spacingLarge + Theme.spacing

            Item {
                id: header
                width: entries.width
                height: panel.landscape ? panel.headerLine : 2 * panel.headerLine

                HeaderPiece {
                    id: moreView
                    objectName: "HeaderMore"
                    text: qsTr("More")
                    color: Theme.textOnBackground
                }
                HeaderPiece {
                    id: gamesView
                    objectName: "HeaderGames"
                    text: qsTr("Games")
                    color: Theme.primary
                }
            }

            ColumnLayout {
                id: entries
                objectName: "GameEntries"
                width: Math.min(page.width - 2 * Theme.margin, panel.landscape ? 640 : 460)
                spacing: 30

                GameEntry {
                    id: game0
                    gameNum: 0
                    picture: "qrc:/assets/games/kakuro.svg"
                    title: qsTr("Kakuro Kingdom")
                    pitch: qsTr("Crossword sums: fill every run of cells to its total.")
                }
                GameEntry {
                    id: game1
                    gameNum: 1
                    picture: "qrc:/assets/games/nonograms.svg"
                    title: qsTr("Nonogram Nights")
                    pitch: qsTr("Paint hidden pictures from the number clues, cell by cell.")
                }
                GameEntry {
                    id: game2
                    gameNum: 2
                    picture: "qrc:/assets/games/killer.svg"
                    title: qsTr("Killer Cages")
                    pitch: qsTr("Sudoku with sums: every dashed cage adds up to its number.")
                }
            }
        }
    }
}
