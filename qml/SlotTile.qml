import QtQuick
import Numerella

// A saved-puzzle slot of the Custom and Solver menus: a small grid card with its number; the
// menu dims the picture of an empty slot by its colour.
Item {
    id: slot

    property int number
    property color color: Theme.untinted
    // What a full slot opens the puzzle for, for a screen reader ("play it", "solve it").
    property string opens: qsTr("play it")
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: slot.color.r < 0.9 ? qsTr("Saved puzzle %1, empty").arg(slot.number)
                                        : qsTr("Saved puzzle %1, %2").arg(slot.number).arg(slot.opens)
    Accessible.onPressAction: if (AccessGate.Reaches(slot)) slot.clicked()

    width: 72
    height: 84

    RoundedBox {
        anchors.fill: parent
        anchors.topMargin: 5
        radius: 14
        color: Qt.rgba(Theme.slotEdge.r * slot.color.r, Theme.slotEdge.g * slot.color.g, Theme.slotEdge.b * slot.color.b, 1)
    }
    RoundedBox {
        id: face
        anchors.fill: parent
        anchors.bottomMargin: area.pressed ? 0 : 5
        anchors.topMargin: area.pressed ? 5 : 0
        radius: 14
        color: Qt.rgba(Theme.surface.r * slot.color.r, Theme.surface.g * slot.color.g, Theme.surface.b * slot.color.b, 1)

        Grid {
            id: grid
            objectName: "SlotGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            columns: 3
            spacing: 3
            Repeater {
                model: 9
                // Painted boxes: a rounded Rectangle at a fractional place shows seams.
                RoundedBox {
                    width: 12
                    height: 12
                    radius: 3
                    color: Qt.rgba(Theme.slotGrid.r * slot.color.r, Theme.slotGrid.g * slot.color.g, Theme.slotGrid.b * slot.color.b, 0.35 + 0.3 * (index % 2))
                }
            }
        }
        Text {
            // Below the mini-grid, not over it.
            objectName: "SlotNumber"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: grid.bottom
            text: slot.number
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textSmall
            font.bold: true
            color: slot.color.r < 0.9 ? Theme.textOnSurfaceMuted : Theme.textOnSurface
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: slot.clicked()
    }
}
