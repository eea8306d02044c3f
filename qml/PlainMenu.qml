import QtQuick
import Numerella

// The Plain menu: resume, a new random puzzle per level, and the statistics window.
PlainMenuController {
    id: menu
    objectName: "PlainMenu"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    headerRandom: wordRandom
    headerSudoku: wordSudoku
    resumeImage: resume
    statsTemplate: Component { PlainStats {} }

    readonly property bool landscape: width > height

    MenuHeader {
        landscape: menu.landscape
        anchoredPosition: menu.landscape ? Qt.point(0, 0) : Qt.point(0, -64)
        HeaderWord { id: wordRandom; objectName: "HeaderRandom"; text: qsTr("RANDOM") }
        HeaderWord { id: wordSudoku; objectName: "HeaderSudoku"; text: qsTr("SUDOKU") }
    }

    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: menu.landscape ? 104 : 240
        columns: menu.landscape ? 3 : 1
        spacing: 12
        columnSpacing: 20
        readonly property real buttonWidth: menu.landscape ? 240 : 360

        MenuButton {
            id: resume
            objectName: "ResumeButton"
            // Dimmed by the menu when there is nothing to resume.
            property color color: Theme.untinted
            text: qsTr("Resume")
            width: parent.buttonWidth
            opacity: color.r < 0.9 ? 0.55 : 1
            onClicked: menu.StartPuzzle(0)
        }
        Repeater {
            model: [qsTr("Gentle"), qsTr("Easy"), qsTr("Medium"), qsTr("Hard"), qsTr("Master")]
            MenuButton {
                required property string modelData
                required property int index
                objectName: "Level" + (index + 1)
                text: modelData
                width: parent ? parent.buttonWidth : 0  // no parent while the menu is taken down
                primary: false
                onClicked: menu.StartPuzzle(index + 1)
            }
        }
        MenuButton {
            id: statistics
            objectName: "StatisticsButton"
            text: qsTr("Statistics")
            // In portrait it shares its row with Print.
            width: menu.landscape ? parent.buttonWidth : parent.buttonWidth - printButton.width - grid.spacing
            primary: false
            onClicked: menu.ShowStatistics()
        }
    }
    // Print: beside Statistics, in the next cell of the grid in landscape.
    MenuButton {
        id: printButton
        objectName: "PrintButton"
        x: grid.x + statistics.x + statistics.width + (menu.landscape ? grid.columnSpacing : grid.spacing)
        y: grid.y + statistics.y
        width: menu.landscape ? grid.buttonWidth : 140
        text: qsTr("Print")
        primary: false
        onClicked: menu.PrintSheet()
    }

    ModeMenuBar { menu: menu }
}
