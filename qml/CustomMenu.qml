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
    customImages: slotRow.tiles

    readonly property bool landscape: width > height

    MenuHeader {
        landscape: menu.landscape
        anchoredPosition: menu.landscape ? Qt.point(0, 0) : Qt.point(0, -64)
        HeaderWord { id: wordCustom; objectName: "HeaderCustom"; text: qsTr("CUSTOM") }
        HeaderWord { id: wordSudoku; objectName: "HeaderSudoku"; text: qsTr("SUDOKU") }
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
            onPicked: (slot) => menu.PlayCustom(slot)
        }
        MenuButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: menu.landscape ? width / 2 + 10 : 0
            y: menu.landscape ? 110 : 494
            objectName: "NumberButton"
            text: qsTr("Play by Number")
            primary: false
            onClicked: menu.PlayStandard()
        }
    }

    ModeMenuBar { menu: menu }
}
