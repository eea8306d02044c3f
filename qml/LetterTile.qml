import QtQuick
import Numerella

// One letter tile of a menu header: a pastel tile, coloured by the main menu, on a soft edge.
Item {
    id: tile

    property string letter
    // Set by the main menu when the menu opens.
    property color tileColor: Theme.untinted
    property real size: 44

    width: size
    height: size

    RoundedBox {
        anchors.fill: parent
        anchors.topMargin: 4
        radius: 10
        color: Qt.darker(tile.tileColor, 1.35)
    }
    RoundedBox {
        anchors.fill: parent
        anchors.bottomMargin: 4
        radius: 10
        color: tile.tileColor
    }
    Text {
        anchors.fill: parent
        anchors.bottomMargin: 4
        text: tile.letter
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(tile.size * 0.68)
        font.bold: true
        color: Theme.tileText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
