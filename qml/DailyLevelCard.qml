import QtQuick
import Numerella

// One level of the daily menu: a raised card with the level's calendar picture and name. The
// menu swaps the picture for the done picture, in white, once the level's star is earned today.
Item {
    id: card

    property int level: 1
    property string name
    // The card's pastel face while the level waits to be solved.
    property color tint: Theme.untinted
    readonly property Item picture: pic
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Daily puzzle, %1").arg(card.name)
    Accessible.onPressAction: if (AccessGate.Reaches(card)) card.clicked()

    width: 136
    height: 156

    RoundedBox {
        anchors.fill: parent
        anchors.topMargin: Theme.pressDepth
        radius: 20
        color: Qt.darker(face.color, 1.45)
    }
    RoundedBox {
        id: face
        anchors.fill: parent
        anchors.topMargin: area.pressed ? Theme.pressDepth : 0
        anchors.bottomMargin: area.pressed ? 0 : Theme.pressDepth
        radius: 20
        color: pic.color

        Item {
            id: pic
            objectName: "LevelImage" + card.level
            property string sprite: "qrc:/assets/daily/level" + card.level + ".svg"
            property color color: card.tint
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: Math.min(88, card.height - 52)
            height: width
            Image {
                anchors.fill: parent
                source: pic.sprite
                sourceSize: Qt.size(width * 3, height * 3)
                smooth: true
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: parent.width - 12
            text: card.name
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textBody
            font.bold: true
            color: Theme.textOnSurface
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
    MouseArea {
        id: area
        objectName: "Level" + card.level
        anchors.fill: parent
        onClicked: card.clicked()
    }
}
