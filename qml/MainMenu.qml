import QtQuick
import Numerella

// The main-menu scene: the game's title on its background. The menus are built on top of it.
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
                sizeDelta: Qt.point(440, title.implicitHeight + subtitle.implicitHeight)
                anchoredPosition: canvas.landscape ? Qt.point(140, 0) : Qt.point(0, -90)

                Text {
                    id: title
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
                    id: subtitle
                    objectName: "Subtitle"
                    anchors.top: title.bottom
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
