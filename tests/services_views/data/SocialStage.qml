import QtQuick
import Numerella

// A screen for the game-services, privacy and more-games tests: the game manager's live
// instance with the message box and privacy templates, an input system and a canvas with a
// safe area.
Scene {
    GameManagerController {
        objectName: "GameManager"
        msgBoxTemplate: Component { MessageBox {} }
        privacyTemplate: Component { PrivacyPanel {} }
    }

    EventSystem {
        objectName: "EventSystem"
    }

    UiCanvas {
        objectName: "Canvas"

        Backdrop {
            anchors.fill: parent
        }

        SafeAreaChecker {}
        View {
            objectName: "SafeArea"
            anchorMax: Qt.point(1, 1)
        }
    }
}
