import QtQuick
import Numerella

// The top menu: the game's title, a button per game mode, the panels, settings and help. The
// full variant adds the achievements and leaderboards of the platform's game services.
TopMenuController {
    id: menu
    objectName: "TopMenu"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    headerSudoku: wordSudoku
    headerGames: wordGames
    achPanelTemplate: ViewTemplates.later("AchPanel")
    leaderPanelTemplate: ViewTemplates.later("LeaderPanel")
    moreGamesTemplate: ViewTemplates.later("MoreGames")

    property bool full: false
    readonly property bool landscape: width > height

    MenuHeader {
        landscape: menu.landscape
        anchoredPosition: menu.landscape ? Qt.point(0, 0) : Qt.point(0, -64)
        HeaderWord { id: wordSudoku; objectName: "HeaderSudoku"; text: qsTr("SUDOKU") }
        HeaderWord { id: wordGames; objectName: "HeaderGames"; text: qsTr("GAMES") }
    }

    Grid {
        id: modes
        anchors.horizontalCenter: parent.horizontalCenter
        y: menu.landscape ? 108 : 250
        columns: menu.landscape ? 2 : 1
        spacing: 14
        columnSpacing: 20
        Repeater {
            model: [
                { name: "ModePlain", label: qsTr("Random Sudoku"), mode: 1 },
                { name: "ModeDaily", label: qsTr("Daily Sudoku"), mode: 3 },
                { name: "ModeSagas", label: qsTr("Sudoku Pyramids"), mode: 4 },
                { name: "ModeCustom", label: qsTr("Custom Sudoku"), mode: 2 },
                { name: "ModeSolver", label: qsTr("Sudoku Solver"), mode: 5 }
            ]
            MenuButton {
                required property var modelData
                required property int index
                objectName: modelData.name
                text: modelData.label
                primary: index === 0
                onClicked: menu.MenuBtn(modelData.mode)
            }
        }
    }

    // The panels' row and the settings row: side by side in landscape, stacked in portrait.
    Grid {
        anchors.bottom: parent.bottom
        // Clear of the banner advert along the bottom edge.
        anchors.bottomMargin: menu.landscape ? 64 : 124
        anchors.horizontalCenter: parent.horizontalCenter
        columns: menu.landscape ? 2 : 1
        spacing: 12
        horizontalItemAlignment: Grid.AlignHCenter

        Row {
            spacing: 12
            BarButton { objectName: "AchievementsButton"; visible: menu.full; text: qsTr("Awards"); onClicked: menu.ShowAchievements() }
            BarButton { objectName: "LeaderboardsButton"; visible: menu.full; text: qsTr("Scores"); onClicked: menu.ShowLeaderboards() }
            BarButton { objectName: "MoreGamesButton"; text: qsTr("More Games"); onClicked: menu.ShowMoreGames() }
        }
        Row {
            spacing: 12
            BarButton { objectName: "SettingsButton"; text: qsTr("Settings"); onClicked: menu.ShowSettings() }
            BarButton { objectName: "HelpButton"; text: qsTr("Help"); onClicked: menu.ShowHelp() }
        }
    }
}
