import QtQuick
import Numerella

// The daily menu: today's five puzzles as level cards (three over two in portrait, one row in
// landscape), yesterday's puzzles and the daily statistics.
DailyMenuController {
    id: menu
    objectName: "DailyMenu"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    headerDaily: wordDaily
    headerSudoku: wordSudoku
    dailyImages: [card1.picture, card2.picture, card3.picture, card4.picture, card5.picture]
    doneSprite: "qrc:/assets/daily/done.svg"
    statsTemplate: Component { DailyStats {} }

    readonly property bool landscape: width > height

    MenuHeader {
        landscape: menu.landscape
        anchoredPosition: menu.landscape ? Qt.point(0, 0) : Qt.point(0, -64)
        HeaderWord { id: wordDaily; objectName: "HeaderDaily"; text: qsTr("DAILY") }
        HeaderWord { id: wordSudoku; objectName: "HeaderSudoku"; text: qsTr("SUDOKU") }
    }

    Item {
        id: cards
        readonly property real gap: 14
        // Five across in landscape, as wide as the area allows.
        readonly property real cardWidth: menu.landscape ? Math.min(168, (menu.width - 32 - 4 * gap) / 5) : 140
        readonly property real cardHeight: menu.landscape ? 140 : 156
        readonly property int perRow: menu.landscape ? 5 : 3
        width: perRow * cardWidth + (perRow - 1) * gap
        height: (menu.landscape ? 1 : 2) * cardHeight + (menu.landscape ? 0 : gap)
        anchors.horizontalCenter: parent.horizontalCenter
        y: menu.landscape ? 104 : 236

        // Each row is centred: the second portrait row holds two cards.
        function cardX(index) {
            const row = Math.floor(index / perRow)
            const inRow = Math.min(perRow, 5 - row * perRow)
            const rowWidth = inRow * cardWidth + (inRow - 1) * gap
            return (width - rowWidth) / 2 + (index % perRow) * (cardWidth + gap)
        }
        function cardY(index) { return Math.floor(index / perRow) * (cardHeight + gap) }

        DailyLevelCard {
            id: card1
            level: 1; name: qsTr("Gentle"); tint: Theme.dailyCardTints[0]
            x: cards.cardX(0); y: cards.cardY(0); width: cards.cardWidth; height: cards.cardHeight
            onClicked: menu.StartPuzzle(1)
        }
        DailyLevelCard {
            id: card2
            level: 2; name: qsTr("Easy"); tint: Theme.dailyCardTints[1]
            x: cards.cardX(1); y: cards.cardY(1); width: cards.cardWidth; height: cards.cardHeight
            onClicked: menu.StartPuzzle(2)
        }
        DailyLevelCard {
            id: card3
            level: 3; name: qsTr("Medium"); tint: Theme.dailyCardTints[2]
            x: cards.cardX(2); y: cards.cardY(2); width: cards.cardWidth; height: cards.cardHeight
            onClicked: menu.StartPuzzle(3)
        }
        DailyLevelCard {
            id: card4
            level: 4; name: qsTr("Hard"); tint: Theme.dailyCardTints[3]
            x: cards.cardX(3); y: cards.cardY(3); width: cards.cardWidth; height: cards.cardHeight
            onClicked: menu.StartPuzzle(4)
        }
        DailyLevelCard {
            id: card5
            level: 5; name: qsTr("Master"); tint: Theme.dailyCardTints[4]
            x: cards.cardX(4); y: cards.cardY(4); width: cards.cardWidth; height: cards.cardHeight
            onClicked: menu.StartPuzzle(5)
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: cards.y + cards.height + (menu.landscape ? 20 : 28)
        spacing: 16
        MenuButton {
            objectName: "YesterdayButton"
            width: 214
            text: qsTr("Yesterday")
            onClicked: menu.ShowYesterday()
        }
        MenuButton {
            objectName: "StatisticsButton"
            width: 214
            text: qsTr("Statistics")
            primary: false
            onClicked: menu.ShowStatistics()
        }
    }

    ModeMenuBar { menu: menu }
}
