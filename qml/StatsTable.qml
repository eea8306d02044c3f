import QtQuick
import Numerella

// A statistics card's table: a column of labels on the left, a column of values aligned on the
// right, one row each. Its texts are named Label<card>_<row> and Value<card>_<row>.
Column {
    id: table
    property int card: 0
    property var labels: []
    property var values: []
    // At least 14 pixels on the window at the canvas's scale: a phone held either way.
    property real textSize: 20

    spacing: 2
    Repeater {
        model: table.labels.length
        Item {
            id: row
            required property int index
            width: table.width
            height: Math.max(label.implicitHeight, value.implicitHeight)
            Text {
                id: label
                objectName: "Label" + table.card + "_" + row.index
                width: Math.min(implicitWidth, row.width - value.implicitWidth - 6)
                anchors.verticalCenter: parent.verticalCenter
                text: table.labels[row.index]
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: table.textSize
                color: Theme.textOnSurfaceMuted
            }
            Text {
                id: value
                objectName: "Value" + table.card + "_" + row.index
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: table.values.length > row.index ? table.values[row.index] : ""
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                font.family: Theme.fontFamily
                font.pixelSize: table.textSize
                color: Theme.textOnSurface
            }
        }
    }
}
