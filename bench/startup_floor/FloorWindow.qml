import QtQuick

// The least a Qt Quick program draws: one line of text on a plain background.
Item {
    Text {
        anchors.centerIn: parent
        text: "Numerella"
        color: "white"
        font.pixelSize: 32
    }
}
