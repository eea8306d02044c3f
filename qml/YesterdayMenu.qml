import QtQuick
import Numerella

// Yesterday's menu, on a deep night-blue screen: the previous day's puzzle of each level by its
// reference number, to play again or to see solved. Rows in portrait, a row of cards in landscape.
YesterdayMenuController {
    id: menu
    objectName: "YesterdayMenu"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)

    readonly property bool landscape: width > height
    readonly property var levelNames: [qsTr("Gentle"), qsTr("Easy"), qsTr("Medium"), qsTr("Hard"), qsTr("Master")]

    MenuHeader {
        landscape: menu.landscape
        anchoredPosition: menu.landscape ? Qt.point(0, 0) : Qt.point(0, -64)
        HeaderWord { objectName: "HeaderYesterday"; text: qsTr("YESTERDAY") }
    }

    Item {
        id: entries
        readonly property real gap: menu.landscape ? 12 : 10
        readonly property real entryWidth: menu.landscape ? Math.min(176, (menu.width - 24 - 4 * gap) / 5) : 456
        readonly property real entryHeight: menu.landscape ? 236 : 80
        width: menu.landscape ? 5 * entryWidth + 4 * gap : entryWidth
        height: menu.landscape ? entryHeight : 5 * entryHeight + 4 * gap
        anchors.horizontalCenter: parent.horizontalCenter
        y: menu.landscape ? 96 : 222

        Repeater {
            model: 5
            Item {
                id: entry
                required property int index
                readonly property int level: index + 1
                x: menu.landscape ? index * (entries.entryWidth + entries.gap) : 0
                y: menu.landscape ? 0 : index * (entries.entryHeight + entries.gap)
                width: entries.entryWidth
                height: entries.entryHeight

                RoundedBox {
                    anchors.fill: parent
                    radius: 20
                    color: Theme.yesterdayEntry
                    borderColor: Theme.yesterdayEntryRim
                    borderWidth: 2
                }
                Image {
                    id: icon
                    x: menu.landscape ? (parent.width - width) / 2 : 10
                    y: menu.landscape ? 10 : (parent.height - height) / 2
                    width: menu.landscape ? 38 : 46
                    height: width
                    source: "qrc:/assets/daily/level" + entry.level + ".svg"
                    sourceSize: Qt.size(width * 3, height * 3)
                    smooth: true
                }
                Text {
                    objectName: "InfoText" + entry.level
                    x: menu.landscape ? 8 : icon.x + icon.width + 8
                    y: menu.landscape ? icon.y + icon.height + 2 : (parent.height - height) / 2
                    width: menu.landscape ? parent.width - 16 : 176
                    // Blank until the menu has found that level's puzzle.
                    text: menu.infoText[entry.index].length > 0 ? menu.infoText[entry.index]
                                                                 : qsTr("%1 Daily\n\u2026").arg(menu.levelNames[entry.index])
                    font.family: Theme.fontFamily
                    font.pixelSize: menu.landscape ? 15 : 17
                    // Narrow cards shrink the number rather than cut it.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    lineHeight: 1.1
                    color: Theme.textOnBackground
                    horizontalAlignment: menu.landscape ? Text.AlignHCenter : Text.AlignLeft
                }
                Grid {
                    anchors.right: parent.right
                    anchors.rightMargin: menu.landscape ? (parent.width - width) / 2 : 10
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: menu.landscape ? 8 : (parent.height - height) / 2
                    columns: menu.landscape ? 1 : 2
                    spacing: menu.landscape ? 6 : 8
                    readonly property real buttonWidth: menu.landscape ? entry.width - 24 : 98
                    GameButton {
                        objectName: "Play" + entry.level
                        width: parent ? parent.buttonWidth : 0  // no parent while the menu is taken down
                        height: 60
                        leftPadding: 8
                        rightPadding: 8
                        font.pixelSize: Theme.textSmall + 4
                        text: qsTr("Play")
                        onClicked: menu.Play(entry.level)
                    }
                    GameButton {
                        objectName: "Solve" + entry.level
                        width: parent ? parent.buttonWidth : 0
                        height: 60
                        leftPadding: 8
                        rightPadding: 8
                        font.pixelSize: Theme.textSmall + 4
                        primary: false
                        text: qsTr("Solve")
                        onClicked: menu.Solve(entry.level)
                    }
                }
            }
        }
    }

    BarButton {
        objectName: "BackButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        // Clear of the banner advert along the bottom edge.
        anchors.bottomMargin: menu.landscape ? 64 : 124
        text: qsTr("Back")
        onClicked: menu.ExitMenu()
    }
}
