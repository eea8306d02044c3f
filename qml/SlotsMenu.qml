import QtQuick
import Numerella

// What the menus of saved custom puzzles (Custom and Solver) show under their header: "Type In a
// Puzzle", the saved puzzles' slots, the by-number button and "Paste a Puzzle", with the mode
// menu's bar along the bottom. In portrait the buttons stand above and below the slots; in
// landscape two side by side above them, "Paste a Puzzle" beside them. A tap on slot k sends
// `picked(k)`, the by-number button `numberClicked()`; `tiles` lists the slot pictures.
Item {
    id: body
    // The menu's controller: typing in and pasting go to it, its `landscape` lays the view out.
    property Item menu
    property alias numberText: numberButton.text
    // What a full slot opens its puzzle for (the screen reader's words).
    property alias opens: slotRow.opens
    readonly property alias tiles: slotRow.tiles
    signal picked(int slot)
    signal numberClicked()

    readonly property bool landscape: menu ? menu.landscape : false
    anchors.fill: parent

    MenuButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: body.landscape ? -(width / 2 + 10) : 0
        y: body.landscape ? 110 : 260
        objectName: "EnterButton"
        text: qsTr("Type In a Puzzle")
        onClicked: body.menu.EnterPuzzle()
    }
    SlotRow {
        id: slotRow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: body.landscape ? -(pasteButton.width + 16) / 2 : 0
        y: body.landscape ? 196 : 352
        onPicked: (slot) => body.picked(slot)
    }
    MenuButton {
        id: numberButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: body.landscape ? width / 2 + 10 : 0
        y: body.landscape ? 110 : 494
        objectName: "NumberButton"
        primary: false
        onClicked: body.numberClicked()
    }
    MenuButton {
        id: pasteButton
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: body.landscape ? (slotRow.width + 16) / 2 : 0
        // In landscape level with the slot pictures.
        y: body.landscape ? slotRow.y + slotRow.height - height - 8 : 580
        width: body.landscape ? 300 : 360
        objectName: "PasteButton"
        text: qsTr("Paste a Puzzle")
        primary: false
        onClicked: body.menu.PastePuzzle()
    }

    ModeMenuBar { menu: body.menu }
}
