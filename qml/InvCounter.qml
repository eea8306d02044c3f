import QtQuick
import Numerella

// One inventory counter of the main menu: an icon and a count on a translucent pill.
View {
    id: counter

    property url icon
    property string count
    property string countName

    sizeDelta: Qt.point(Math.max(104, countText.implicitWidth + 66), 46)

    RoundedBox {
        anchors.fill: parent
        radius: height / 2
        color: Theme.counterFace
        borderColor: Theme.counterRim
        borderWidth: 2
    }
    RoundedBox {
        x: 5; y: 5
        width: parent.height - 10
        height: width
        radius: width / 2
        color: Theme.primary
        Image {
            anchors.centerIn: parent
            width: parent.width * 0.66
            height: width
            source: counter.icon
            sourceSize: Qt.size(width * 3, height * 3)
            smooth: true
        }
    }
    Text {
        id: countText
        objectName: counter.countName
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 16
        text: counter.count
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textBody
        font.bold: true
        color: Theme.textOnBackground
    }
}
