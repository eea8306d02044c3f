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
    customImages: body.tiles

    readonly property bool landscape: width > height

    MenuHeader {
        landscape: menu.landscape
        anchoredPosition: menu.landscape ? Qt.point(0, 0) : Qt.point(0, -64)
        HeaderWord { id: wordSudoku; objectName: "HeaderSudoku"; text: qsTr("SUDOKU") }
        HeaderWord { id: wordSolver; objectName: "HeaderSolver"; text: qsTr("SOLVER") }
    }

    SlotsMenu {
        id: body
        menu: menu
        numberText: qsTr("Solve by Number")
        opens: qsTr("solve it")
        onPicked: (slot) => menu.SolveCustom(slot)
        onNumberClicked: menu.SolveStandard()
    }
}
