import QtQuick
import Numerella

// The Custom menu: type in a new puzzle, play a saved one, or play a puzzle by its number.
CustomMenuController {
    id: menu
    objectName: "CustomMenu"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    headerCustom: wordCustom
    headerSudoku: wordSudoku
    customImages: body.tiles

    readonly property bool landscape: width > height

    MenuHeader {
        landscape: menu.landscape
        anchoredPosition: menu.landscape ? Qt.point(0, 0) : Qt.point(0, -64)
        HeaderWord { id: wordCustom; objectName: "HeaderCustom"; text: qsTr("CUSTOM") }
        HeaderWord { id: wordSudoku; objectName: "HeaderSudoku"; text: qsTr("SUDOKU") }
    }

    SlotsMenu {
        id: body
        menu: menu
        numberText: qsTr("Play by Number")
        onPicked: (slot) => menu.PlayCustom(slot)
        onNumberClicked: menu.PlayStandard()
    }
}
