import QtQuick
import Numerella

// A small stepped pyramid in a tower's colour: the emblem of a tower on its button and card.
Item {
    id: emblem

    property color color: Theme.untinted
    readonly property real step: width / 3
    readonly property color edge: Qt.darker(color, 1.6)

    height: width * 0.8

    Repeater {
        // Three rows of bricks, 1, 2 and 3 from the top, as [row, index in row].
        model: [[0, 0], [1, 0], [1, 1], [2, 0], [2, 1], [2, 2]]
        Item {
            required property var modelData
            x: (2 - modelData[0]) * emblem.step / 2 + modelData[1] * emblem.step
            y: modelData[0] * emblem.height / 3
            width: emblem.step
            height: emblem.height / 3
            RoundedBox {
                anchors.fill: parent
                anchors.margins: 1
                radius: 3
                color: emblem.edge
            }
            RoundedBox {
                anchors.fill: parent
                anchors.margins: 1
                anchors.bottomMargin: 3
                radius: 3
                color: emblem.color
            }
        }
    }
}
