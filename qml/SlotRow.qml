import QtQuick
import Numerella

// The saved custom puzzles of the Custom and Solver menus, under their caption; a tap on slot k
// sends `picked(k)`. `tiles` lists the slot pictures in slot order.
Column {
    id: row
    readonly property list<Item> tiles: [s1, s2, s3, s4, s5]
    signal picked(int slot)
    // What a full slot opens its puzzle for (the screen reader's words).
    property string opens: qsTr("play it")
    spacing: Theme.spacingSmall

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Saved Puzzles")
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textSmall + 2
        font.bold: true
        color: Theme.textOnBackgroundMuted
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        SlotTile { id: s1; objectName: "Slot1"; number: 1; opens: row.opens; onClicked: row.picked(1) }
        SlotTile { id: s2; objectName: "Slot2"; number: 2; opens: row.opens; onClicked: row.picked(2) }
        SlotTile { id: s3; objectName: "Slot3"; number: 3; opens: row.opens; onClicked: row.picked(3) }
        SlotTile { id: s4; objectName: "Slot4"; number: 4; opens: row.opens; onClicked: row.picked(4) }
        SlotTile { id: s5; objectName: "Slot5"; number: 5; opens: row.opens; onClicked: row.picked(5) }
    }
}
