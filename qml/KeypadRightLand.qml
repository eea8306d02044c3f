import QtQuick
import Numerella

// The keypad right of the grid in landscape, for right-handed play.
KeypadController {
    id: keypad
    objectName: "Keypad"
    anchorMin: Qt.point(0.73, 0)
    anchorMax: Qt.point(1, 1)
    pauseSprite: "qrc:/assets/puzzle/pause.svg"
    resumeSprite: "qrc:/assets/puzzle/resume.svg"

    KeypadLandscapeBody {
        keypad: keypad
        mirrored: false
    }
}
