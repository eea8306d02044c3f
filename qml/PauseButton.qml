import QtQuick
import QtQuick.Templates as T
import Numerella

// The keypad's pause / resume button: a round picture that shrinks a little while pressed.
T.AbstractButton {
    id: button

    required property KeypadController keypad

    objectName: "PauseButton"
    implicitWidth: 64
    implicitHeight: 64
    visible: keypad.pauseVisible
    focusPolicy: Qt.NoFocus
    Accessible.name: keypad.paused ? qsTr("Resume") : qsTr("Pause")
    onClicked: keypad.PausePressed()
    Accessible.onPressAction: if (AccessGate.Reaches(button)) button.clicked()

    contentItem: Image {
        source: button.keypad.pauseImage
        sourceSize: Qt.size(button.width * 3, button.height * 3)
        fillMode: Image.PreserveAspectFit
        smooth: true
        scale: button.down ? 0.92 : 1
    }
}
