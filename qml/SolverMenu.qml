import QtQuick
import Numerella

// The Solver menu: type in a puzzle to be solved, solve a saved one, or solve one by its number.
SolveMenuController {
    id: menu
    objectName: "SolverMenu"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    headerSudoku: wordSudoku
    headerSolver: wordSolver
    customImages: slotRow.tiles

    readonly property bool landscape: width > height

    MenuHeader {
        landscape: menu.landscape
        anchoredPosition: menu.landscape ? Qt.point(0, 0) : Qt.point(0, -64)
        HeaderWord { id: wordSudoku; objectName: "HeaderSudoku"; text: qsTr("SUDOKU") }
        HeaderWord { id: wordSolver; objectName: "HeaderSolver"; text: qsTr("SOLVER") }
    }

    // Portrait: the two buttons above and below the slots; landscape: side by side above them.
    Item {
        anchors.fill: parent

        MenuButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: menu.landscape ? -(width / 2 + 10) : 0
            y: menu.landscape ? 110 : 260
            objectName: "EnterButton"
            text: qsTr("Type In a Puzzle")
            onClicked: menu.EnterPuzzle()
        }
        SlotRow {
            id: slotRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: menu.landscape ? 196 : 352
            onPicked: (slot) => menu.SolveCustom(slot)
        }
        MenuButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: menu.landscape ? width / 2 + 10 : 0
            y: menu.landscape ? 110 : 494
            objectName: "NumberButton"
            text: qsTr("Solve by Number")
            primary: false
            onClicked: menu.SolveStandard()
        }
    }

    ModeMenuBar { menu: menu }
}
