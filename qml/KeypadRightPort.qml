import QtQuick
import Numerella

// The keypad below the grid in portrait, for right-handed play: erase and note keys on the right.
KeypadController {
    id: keypad
    objectName: "Keypad"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 0.27)
    pauseSprite: "qrc:/assets/puzzle/pause.svg"
    resumeSprite: "qrc:/assets/puzzle/resume.svg"

    KeypadPortraitBody {
        keypad: keypad
        mirrored: false
    }
}
