import QtQuick
import Numerella

// A tower's button on the pyramid menu: its emblem, its name, and room on the right for the
// stars of its completed levels, which the menu adds.
MenuButton {
    id: button

    property Item menu
    property int tower: 1
    readonly property color towerColor: menu ? menu.towerColors[tower - 1] : Theme.untinted

    primary: false
    leftPadding: 64
    rightPadding: 48
    height: 68
    text: menu ? menu.towerNames[tower - 1] : ""
    onClicked: menu.ShowSaga(tower)

    TowerEmblem {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: button.down ? 0 : -Theme.pressDepth / 2
        width: 40
        color: button.towerColor
    }
}
