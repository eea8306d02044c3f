import QtQuick
import Numerella

// One achievement row: a card with the icon on its disc, the title and the description.
AchItemController {
    id: row
    rectDriven: false
    width: parent ? parent.width : 400
    height: Math.max(84, texts.implicitHeight + 2 * Theme.spacingSmall)

    RoundedBox {
        anchors.fill: parent
        radius: 16
        color: row.done ? Theme.surface : Theme.achRowPending
    }

    Rectangle {
        id: disc
        x: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        radius: 32
        color: row.iconBack

        Image {
            objectName: row.objectName + "Icon"
            anchors.centerIn: parent
            width: 40
            height: 40
            source: row.icon
            sourceSize: Qt.size(120, 120)
            smooth: true
        }
    }

    Column {
        id: texts
        anchors.left: disc.right
        anchors.leftMargin: Theme.spacing
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            objectName: row.objectName + "Title"
            width: parent.width
            text: row.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textBody
            font.bold: true
            color: row.textColor
            elide: Text.ElideRight
        }
        Text {
            objectName: row.objectName + "Desc"
            width: parent.width
            text: row.desc
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textSmall
            color: row.textColor
            wrapMode: Text.Wrap
        }
    }
}
