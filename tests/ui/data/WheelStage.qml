import QtQuick
import Numerella

// A screen for the reward wheel's tests: the game manager's live instance with the message box
// template, an input system and a canvas over the game's background.
Scene {
    GameManagerController {
        objectName: "GameManager"
        msgBoxTemplate: Component { MessageBox {} }
    }

    EventSystem {
        objectName: "EventSystem"
    }

    UiCanvas {
        objectName: "Canvas"

        Backdrop {
            anchors.fill: parent
        }
    }
}
