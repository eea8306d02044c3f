import QtQuick
import Numerella

// The puzzle scene. Until the puzzle screen takes its place it shows only its top bar, whose
// Back button returns to the main menu.
Scene {
    id: scene

    EventSystem {
        objectName: "EventSystem"
    }

    UiCanvas {
        id: canvas
        objectName: "Canvas"
        sortingOrder: 0

        Backdrop {
            objectName: "Background"
            anchors.fill: parent
        }

        View {
            objectName: "SafeArea"

            View {
                objectName: "TopBar"
                anchorMin: Qt.point(0, 1)
                anchorMax: Qt.point(1, 1)
                pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(-2 * Theme.margin, Theme.controlHeight + 2 * Theme.spacing)
                anchoredPosition: Qt.point(0, -Theme.spacing)

                GameButton {
                    objectName: "BackButton"
                    primary: false
                    iconSource: "qrc:/assets/icons/back.svg"
                    Accessible.name: "Back"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: scene.LoadScene("MainMenu")
                }
                Text {
                    objectName: "Heading"
                    anchors.centerIn: parent
                    text: "Puzzle"
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textHeading
                    font.bold: true
                    color: Theme.textOnBackground
                }
            }
        }
    }
}
