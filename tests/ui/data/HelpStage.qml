import QtQuick
import Numerella

// A screen for the help tests: the game manager's live instance with the templates of the help
// panel and the privacy policy and a stand-in settings panel, an input system and a canvas with
// a safe area.
Scene {
    GameManagerController {
        objectName: "GameManager"
        helpTemplate: Component { HelpPanel {} }
        privacyTemplate: Component { PrivacyPanel {} }
        settingsTemplate: Component {
            View {
                objectName: "SettingsStandIn"
                anchorMax: Qt.point(1, 1)
            }
        }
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
