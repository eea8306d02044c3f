import QtQuick
import Numerella

// The main-menu scene: the game's title on its background. The menus are built on top of it.
Scene {
    id: scene

    // The game manager's live instance: made with the first scene and kept across scenes; when
    // this scene is loaded again, the new one removes itself. Its templates live in the context
    // of the scene that made it.
    GameManagerController {
        objectName: "GameManager"
        msgBoxTemplate: Component { MessageBox {} }
        numInputTemplate: Component { NumberInput {} }
        slotInputTemplate: Component { SlotInput {} }
        achBannerTemplate: Component { AchBanner {} }
        helpTemplate: Component { HelpPanel {} }
        privacyTemplate: Component { PrivacyPanel {} }
    }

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
                objectName: "Emblem"
                anchorMin: Qt.point(0.5, 0.5)
                anchorMax: Qt.point(0.5, 0.5)
                sizeDelta: Qt.point(emblem.implicitWidth, emblem.implicitHeight)
                anchoredPosition: canvas.landscape ? Qt.point(-200, 0) : Qt.point(0, 130)

                TileEmblem {
                    id: emblem
                    anchors.fill: parent
                }
            }

            View {
                objectName: "TitleBlock"
                anchorMin: Qt.point(0.5, 0.5)
                anchorMax: Qt.point(0.5, 0.5)
                sizeDelta: Qt.point(440, titleLines.implicitHeight)
                anchoredPosition: canvas.landscape ? Qt.point(140, 0) : Qt.point(0, -90)

                // Stacked by a column: this scene outlives its first showing (it made the game
                // manager), and bindings between siblings would see each other go when it ends.
                Column {
                    id: titleLines
                    width: parent.width

                    Text {
                        objectName: "Title"
                        width: parent.width
                        text: "Numerella"
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textTitle
                        font.bold: true
                        color: Theme.textOnBackground
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.textHeading
                    }
                    Text {
                        objectName: "Subtitle"
                        width: parent.width
                        text: "SUDOKU"
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textBody
                        font.bold: true
                        font.letterSpacing: 8
                        leftPadding: font.letterSpacing  // the spacing after the last letter, balanced
                        color: Theme.textOnBackgroundMuted
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
    }
}
