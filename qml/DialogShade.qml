import QtQuick

// The dimmed screen behind a dialog. It takes every tap and scroll that misses the dialog, so
// that the screen below cannot be used while the dialog is open.
MouseArea {
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onWheel: function(wheel) { wheel.accepted = true }

    Rectangle {
        anchors.fill: parent
        color: Theme.dialogShade
    }
}
