import QtQuick
import Numerella

// The title emblem: a box of nine pastel tiles holding the Lo Shu magic square, tilted a little.
Item {
    id: emblem

    readonly property real tile: 64
    readonly property real gap: 8
    readonly property var digits: [8, 1, 6, 3, 5, 7, 4, 9, 2]

    implicitWidth: 3 * tile + 2 * gap
    implicitHeight: implicitWidth
    rotation: -6

    RoundedBox {
        // The box the tiles sit in.
        anchors.centerIn: parent
        width: parent.width + 2 * emblem.gap + 8
        height: width
        radius: 24
        color: Theme.emblemBox
    }

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: emblem.gap

        Repeater {
            model: emblem.digits
            RoundedBox {
                required property int index
                required property int modelData
                width: emblem.tile
                height: emblem.tile
                radius: 16
                color: Theme.tileColors[index % Theme.tileColors.length]

                RoundedBox {
                    // A darker lip under each tile.
                    anchors.fill: parent
                    anchors.topMargin: parent.height - 6
                    radius: 16
                    color: Theme.emblemTileLip
                }
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData
                    font.family: Theme.fontFamily
                    font.pixelSize: 36
                    font.bold: true
                    color: Theme.tileText
                }
            }
        }
    }
}
