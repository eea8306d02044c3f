import QtQuick
import Numerella

// The small "Ad" tag that marks an advert.
RoundedBox {
    property real size: 18

    implicitWidth: label.implicitWidth + size * 0.7
    implicitHeight: size
    radius: size * 0.28
    color: Theme.primary

    Text {
        id: label
        anchors.centerIn: parent
        text: qsTr("Ad")
        font.family: Theme.fontFamily
        font.pixelSize: parent.size * 0.62
        font.bold: true
        color: Theme.textOnPrimary
    }
}
