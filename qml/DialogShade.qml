import QtQuick
import Numerella

// The dimmed screen behind a dialog. It takes every tap, scroll and screen reader's press that
// misses the dialog, so that the screen below cannot be used while the dialog is open.
MouseArea {
    id: shade
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onWheel: function(wheel) { wheel.accepted = true }
    // A screen reader's presses stop here too.
    Component.onCompleted: AccessGate.AddShade(shade)
    Component.onDestruction: AccessGate.RemoveShade(shade)

    Rectangle {
        anchors.fill: parent
        color: Theme.dialogShade
    }
}
