import QtQuick
import Numerella

// Every shared control once, for the controls tests and for looking at them.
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

        Grid {
            anchors.centerIn: parent
            columns: canvas.landscape ? 2 : 1
            spacing: Theme.spacing

            Column {
            width: 380
            spacing: Theme.spacing

            Row {
                spacing: Theme.spacing
                GameButton {
                    objectName: "BackIcon"
                    primary: false
                    iconSource: "qrc:/assets/icons/back.svg"
                }
                GameButton {
                    objectName: "PrimaryButton"
                    property int clicks: 0
                    text: "Play"
                    width: 380 - 64 - Theme.spacing
                    onClicked: clicks++
                }
            }
            GameButton {
                objectName: "SecondaryButton"
                text: "Statistics"
                primary: false
                width: parent.width
            }
            GameButton {
                objectName: "DisabledButton"
                property int clicks: 0
                text: "Locked"
                enabled: false
                width: parent.width
                onClicked: clicks++
            }
            }
            Panel {
                objectName: "Panel"
                title: "Settings"
                width: 380

                Column {
                    width: parent.width
                    spacing: Theme.spacingSmall
                    GameToggle {
                        objectName: "ToggleOn"
                        text: "Highlight clashes"
                        checked: true
                        width: parent.width
                    }
                    GameToggle {
                        objectName: "ToggleOff"
                        text: "Show the timer"
                        width: parent.width
                    }
                    RichLabel {
                        objectName: "Rich"
                        width: parent.width
                        color: Theme.textOnSurface
                        markup: "Which puzzle?\n<size=18><color=#b26b00>Last viewed was #4711</color></size>"
                    }
                }
            }
        }
    }
}
