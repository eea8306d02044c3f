import QtQuick
import Numerella

// A scene whose "Keeper" is kept across scenes, with an inline template and a binding into the
// scene's own context.
Scene {
    id: scene
    property int answer: 42

    View {
        objectName: "Keeper"
        property Component badgeTemplate: Component {
            View {
                objectName: "Badge"
                readonly property int seen: scene.answer
            }
        }
        readonly property int bound: scene.answer
    }
    View {
        objectName: "LeftBehind"
    }
}
