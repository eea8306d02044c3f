import QtQuick
import Numerella

// One brick of a tower: a stone block whose face colour tells its state (grey locked, white
// playable, the tower's colour when solved) with the icon of a playable or solved brick. The
// whole cell takes the tap.
TowerBrickController {
    id: brick
    backImage: face
    iconImage: icon
    availSprite: "qrc:/assets/saga/avail.svg"
    doneSprite: "qrc:/assets/saga/done.svg"

    readonly property real gap: Math.max(1.5, width * 0.035)

    Accessible.role: Accessible.Button
    Accessible.name: brick.brickState === 0 ? qsTr("Brick %1, locked").arg(brick.brickNum + 1)
                   : brick.brickState === 2 ? qsTr("Brick %1, solved").arg(brick.brickNum + 1)
                   : qsTr("Brick %1, play it").arg(brick.brickNum + 1)
    Accessible.onPressAction: if (AccessGate.Reaches(brick)) brick.BrickPressed()

    Item {
        id: block
        anchors.fill: parent
        anchors.margins: brick.gap
        // Sinks a little while pressed, like the game's buttons.
        anchors.topMargin: brick.gap + (area.pressed && brick.brickState !== 0 ? 2 : 0)

        RoundedBox {
            // The shaded lower edge of the block.
            anchors.fill: parent
            radius: Math.min(width, height) * 0.16
            color: Qt.darker(face.color, 1.55)
        }
        RoundedBox {
            id: face
            anchors.fill: parent
            anchors.bottomMargin: Math.max(2, parent.height * 0.09)
            radius: Math.min(width, height) * 0.16
            color: Theme.brickLocked
        }
        Image {
            // Worn stone over the face colour: light chips, dark pits, a lit top.
            anchors.fill: face
            source: "qrc:/assets/saga/brick.svg"
            sourceSize: Qt.size(128, 128)
            smooth: true
        }
        Image {
            id: icon
            anchors.centerIn: face
            width: Math.min(face.width, face.height) * 0.62
            height: width
            sourceSize: Qt.size(96, 96)
            smooth: true
            visible: false
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: brick.BrickPressed()
    }
}
