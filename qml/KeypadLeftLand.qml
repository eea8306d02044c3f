import QtQuick
import Numerella

// The keypad left of the grid in landscape, for left-handed play.
KeypadController {
    id: keypad
    objectName: "Keypad"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(0.27, 1)
    pauseSprite: "qrc:/assets/puzzle/pause.svg"
    resumeSprite: "qrc:/assets/puzzle/resume.svg"

    KeypadLandscapeBody {
        keypad: keypad
        mirrored: true
    }
}
