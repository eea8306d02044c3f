import QtQuick
import Numerella

// One tool of the toolbar: its picture over its label, with an optional count badge on the
// picture and a soft glow while it is pressed. Presses are read by the toolbar as a whole.
Item {
    id: tool

    property url icon
    property string label
    property color labelColor: Theme.textOnBackground
    property string count
    property bool pressed: false
    property string labelName
    property string countName
    // Whether the tool can be used now (Undo and Clear); a screen reader says so.
    property bool available: true
    signal activated()

    Accessible.role: Accessible.Button
    Accessible.name: {
        const name = tool.count.length > 0 ? qsTr("%1, %2 left").arg(tool.label).arg(tool.count) : tool.label
        return tool.available ? name : qsTr("%1, not available").arg(name)
    }
    Accessible.onPressAction: if (tool.available && AccessGate.Reaches(tool)) tool.activated()

    // A short zone (a phone in landscape) still leaves a few pixels above and below.
    readonly property real iconSize: Math.min(width * 0.6, (height - caption.height) * 0.78,
                                              height - caption.height - 4 - 20, 60)

    Item {
        id: content
        anchors.centerIn: parent
        width: parent.width
        height: tool.iconSize + 4 + caption.height

        RoundedBox {
            visible: tool.pressed
            anchors.centerIn: picture
            width: picture.width * 1.28
            height: width
            radius: width / 2
            color: Theme.toolPressed
        }
        Image {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: tool.iconSize
            height: width
            source: tool.icon
            sourceSize: Qt.size(width * 3, height * 3)
            smooth: true
            scale: tool.pressed ? 0.93 : 1
        }
        RoundedBox {
            objectName: tool.countName
            visible: tool.count.length > 0
            x: picture.x + picture.width - width * 0.7
            y: picture.y - 4
            width: Math.max(height, countText.implicitWidth + 12)
            height: 24
            radius: height / 2
            color: Theme.primary
            borderColor: Theme.primaryEdge
            borderWidth: 1.5
            property alias text: countText.text
            Text {
                id: countText
                anchors.centerIn: parent
                text: tool.count
                color: Theme.textOnPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
            }
        }
        TableText {
            id: caption
            objectName: tool.labelName
            anchors.top: picture.bottom
            anchors.topMargin: 4
            width: parent.width - 4
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.ceil(font.pixelSize * 1.45)
            text: tool.label
            tint: tool.labelColor
            font.pixelSize: 17
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
        }
    }
}
