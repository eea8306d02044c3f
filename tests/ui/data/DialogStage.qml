import QtQuick
import Numerella

// A screen for the dialog tests to open dialogs over: the game's background, a heading and a
// few buttons, so that screenshots show the dimmed screen behind a dialog.
Scene {
    EventSystem {
        objectName: "EventSystem"
    }

    UiCanvas {
        id: canvas
        objectName: "Canvas"

        Backdrop {
            anchors.fill: parent
        }

        GameButton {
            // Out of the way of the dialogs, for telling whether taps reach the screen.
            objectName: "StageButton"
            property int clicks: 0
            x: Theme.margin
            y: Theme.margin
            primary: false
            iconSource: "qrc:/assets/icons/back.svg"
            onClicked: clicks++
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.spacing

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Numerella"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textTitle
                font.bold: true
                color: Theme.textOnBackground
            }
            GameButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Play"
                width: 320
            }
            GameButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Statistics"
                primary: false
                width: 320
            }
        }
    }
}
