import QtQuick
import Numerella

// The pyramid menu: a button per tower with the stars of its completed levels, the pyramid
// statistics, settings and help.
SagaMenuController {
    id: menu
    objectName: "SagaMenu"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    headerSudoku: wordSudoku
    headerPyramids: wordPyramids
    sagaBtns: [t1, t2, t3, t4, t5, t6]
    starTemplate: Component { SagaStar {} }
    statsTemplate: Component { SagaStats {} }

    readonly property bool landscape: width > height

    MenuHeader {
        landscape: menu.landscape
        anchoredPosition: menu.landscape ? Qt.point(0, 0) : Qt.point(0, -64)
        // The long second word reaches the counters in the corners of a narrow landscape area.
        localScale: menu.landscape && menu.width < 900 ? Qt.point(0.85, 0.85) : Qt.point(1, 1)
        HeaderWord { id: wordSudoku; objectName: "HeaderSudoku"; text: qsTr("SUDOKU") }
        HeaderWord { id: wordPyramids; objectName: "HeaderPyramids"; text: qsTr("PYRAMIDS") }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: menu.landscape ? 100 : 232
        spacing: menu.landscape ? 12 : 14

        Grid {
            id: towers
            anchors.horizontalCenter: parent.horizontalCenter
            columns: menu.landscape ? 3 : 1
            spacing: menu.landscape ? 12 : 10
            columnSpacing: 16
            readonly property real buttonWidth: menu.landscape ? Math.min(250, (menu.width - 64) / 3) : 360

            TowerButton { id: t1; objectName: "Tower1"; menu: menu; tower: 1; width: towers.buttonWidth }
            TowerButton { id: t2; objectName: "Tower2"; menu: menu; tower: 2; width: towers.buttonWidth }
            TowerButton { id: t3; objectName: "Tower3"; menu: menu; tower: 3; width: towers.buttonWidth }
            TowerButton { id: t4; objectName: "Tower4"; menu: menu; tower: 4; width: towers.buttonWidth }
            TowerButton { id: t5; objectName: "Tower5"; menu: menu; tower: 5; width: towers.buttonWidth }
            TowerButton { id: t6; objectName: "Tower6"; menu: menu; tower: 6; width: towers.buttonWidth }
        }

        MenuButton {
            objectName: "StatisticsButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: menu.landscape ? 300 : 360
            text: qsTr("Statistics")
            onClicked: menu.ShowStatistics()
        }
    }

    ModeMenuBar { menu: menu }
}
