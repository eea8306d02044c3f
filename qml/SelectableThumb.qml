import QtQuick
import QtQuick.Templates as T
import Numerella

// One thumbnail of a settings list: a rounded tile showing the look (a colour, a picture or nine
// small cells) over its name; a gold frame marks the chosen one. The whole tile is the toggle.
SelectableThumbController {
    id: thumb
    rectDriven: false
    width: parent ? parent.thumbWidth : 100
    height: parent ? parent.thumbHeight : 125
    toggle: button

    T.AbstractButton {
        id: button
        objectName: thumb.objectName + "Toggle"
        anchors.fill: parent
        checkable: true
        onCheckedChanged: thumb.ToggleChanged()
        Accessible.name: thumb.label
        // Chosen by a screen reader's press as by a tap: the group lets only one be on.
        Accessible.onPressAction: if (AccessGate.Reaches(button)) button.checked = true

        background: Item {}
        contentItem: Item {}
    }

    // The picture tile: square, above the label.
    Item {
        id: tile
        x: 4
        y: 4
        width: parent.width - 8
        height: width

        RoundedBox {
            // The frame: gold when chosen.
            anchors.fill: parent
            anchors.margins: -4
            radius: 14
            color: button.checked ? Theme.primary : Theme.noFill
        }
        Rectangle {
            id: face
            anchors.fill: parent
            radius: 10
            color: thumb.backShown ? thumb.backColor : Theme.secondaryEdge
            clip: true

            RoundedImage {
                // Within the face's rounded corners: nothing of a square picture outside them.
                objectName: "ThumbImage"
                anchors.fill: parent
                visible: thumb.image !== ""
                source: thumb.image
                radius: face.radius
            }

            Grid {
                id: cellGrid
                objectName: "ThumbCells"
                visible: thumb.cellsShown
                anchors.centerIn: parent
                columns: 3
                spacing: 2
                readonly property real cellSize: (face.width - 16) / 3
                Repeater {
                    model: thumb.cellsShown ? 9 : 0
                    // Painted boxes: a rounded Rectangle at a fractional place shows seams.
                    RoundedBox {
                        required property int index
                        width: cellGrid.cellSize
                        height: width
                        radius: width * 0.15
                        color: thumb.cellBacks[index]
                        Text {
                            anchors.centerIn: parent
                            text: index + 1
                            color: thumb.cellText
                            font.family: Theme.fontFamily
                            font.pixelSize: parent.height * 0.6
                            font.bold: true
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: thumb.objectName + "Label"
        anchors.top: tile.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        text: thumb.label
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textSmall
        font.bold: button.checked
        color: Theme.textOnBackground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
    }
}
