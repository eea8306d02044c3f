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

    // Portrait: the buttons above and below the slots; landscape: two side by side above them,
    // "Paste a Puzzle" beside them.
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
            anchors.horizontalCenterOffset: menu.landscape ? -(pasteButton.width + 16) / 2 : 0
            y: menu.landscape ? 196 : 352
            opens: qsTr("solve it")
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
        MenuButton {
            id: pasteButton
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: menu.landscape ? (slotRow.width + 16) / 2 : 0
            // In landscape level with the slot pictures.
            y: menu.landscape ? slotRow.y + slotRow.height - height - 8 : 580
            width: menu.landscape ? 300 : 360
            objectName: "PasteButton"
            text: qsTr("Paste a Puzzle")
            primary: false
            onClicked: menu.PastePuzzle()
        }
    }

    ModeMenuBar { menu: menu }
}
