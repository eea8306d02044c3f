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
