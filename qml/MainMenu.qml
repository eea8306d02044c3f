import QtQuick
import Numerella

// The main-menu scene: the home screen with its menus, panels and windows.
Scene {
    id: scene

    // The game manager's live instance: made with the first scene and kept across scenes; when
    // this scene is loaded again, the new one removes itself. Its templates, like the menus'
    // below that the first frame does not show, are compiled when first used.
    GameManagerController {
        objectName: "GameManager"
        msgBoxTemplate: ViewTemplates.later("MessageBox")
        numInputTemplate: ViewTemplates.later("NumberInput")
        slotInputTemplate: ViewTemplates.later("SlotInput")
        achBannerTemplate: ViewTemplates.later("AchBanner")
        helpTemplate: ViewTemplates.later("HelpPanel")
        privacyTemplate: ViewTemplates.later("PrivacyPanel")
        settingsTemplate: ViewTemplates.later("Settings")
        shareTemplate: ViewTemplates.later("SharePanel")
        pasteTemplate: ViewTemplates.later("PasteInput")
    }

    EventSystem {
        objectName: "EventSystem"
    }

    // The main-menu screen on its canvas: the scattered grids, the counters and one menu at a
    // time inside the aspect-limited area.
    MainMenuController {
        id: canvas
        objectName: "Canvas"
        sortingOrder: 0
        limitedAspect: menuArea
        background: backGrids
        backOverlay: overlay
        hintImage: hintCounter
        ticketImage: ticketCounter
        backGridTemplate: Component { BackGrid {} }
        backGridSprites: [
            "8.6..7.1..4.2....9..9.5.3...2.7.8.....5...2.....1.9.6...7.3.4..3....8.7..1.4..6.5",
            "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
            "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
            "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1"
        ]
        // Menus by number; a mode without a menu here leaves the top menu showing.
        menuTemplates: [topMenu, plainMenu, customMenu, dailyMenu, sagaMenu, solverMenu]
        readonly property Component topMenu: Component { TopMenu {} }
        readonly property Component plainMenu: ViewTemplates.later("PlainMenu")
        readonly property Component customMenu: ViewTemplates.later("CustomMenu")
        readonly property Component dailyMenu: ViewTemplates.later("DailyMenu")
        readonly property Component sagaMenu: ViewTemplates.later("SagaMenu")
        readonly property Component solverMenu: ViewTemplates.later("SolverMenu")
        fullTopTemplate: Component { TopMenu { full: true } }
        yesterdayTemplate: ViewTemplates.later("YesterdayMenu")
        sagaTemplate: ViewTemplates.later("SagaTower")

        Backdrop {
            objectName: "Background"
            anchors.fill: parent
        }

        View {
            id: backGrids
            objectName: "BackGrids"
            anchorMin: Qt.point(0.5, 0.5)
            anchorMax: Qt.point(0.5, 0.5)
        }

        // Over the background when a menu asks for a tiled picture or a plain colour.
        Item {
            id: overlay
            objectName: "BackOverlay"
            anchors.fill: parent
            visible: false
            property color color: Theme.untinted
            property string sprite
            property bool tiled: false
            Rectangle {
                anchors.fill: parent
                visible: overlay.sprite.length === 0
                color: overlay.color
            }
            Image {
                anchors.fill: parent
                visible: overlay.sprite.length > 0
                source: overlay.sprite
                fillMode: overlay.tiled ? Image.Tile : Image.Stretch
            }
        }

        View {
            objectName: "SafeArea"

            LimitedAspectFitter {
                id: menuArea
                objectName: "LimitedAspect"
            }

            InvCounter {
                id: hintCounter
                objectName: "HintImage"
                countName: "HintCount"
                icon: "qrc:/assets/puzzle/hint.svg"
                count: canvas.hintCount
                anchorMin: Qt.point(0, 1)
                anchorMax: Qt.point(0, 1)
                pivot: Qt.point(0, 1)
                anchoredPosition: Qt.point(16, -14)
            }
            InvCounter {
                id: ticketCounter
                objectName: "TicketImage"
                countName: "TicketCount"
                icon: "qrc:/assets/puzzle/solve.svg"
                count: canvas.ticketCount
                anchorMin: Qt.point(1, 1)
                anchorMax: Qt.point(1, 1)
                pivot: Qt.point(1, 1)
                anchoredPosition: Qt.point(-16, -14)
            }
        }
    }
}
