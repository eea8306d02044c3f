import QtQuick
import QtQuick.Shapes
import Numerella

// The message box over a dimmed screen: the message, the optional "don't ask again" row and up
// to three buttons. One or two buttons share a row, the close button on the left; three, or
// labels too long for a row, stack with the first answer on top.
MessageBoxController {
    id: dialog
    objectName: "MessageBox"
    Accessible.role: Accessible.Dialog
    Accessible.name: RichText.Plain(dialog.message)

    // Wider in landscape, where height is short; beside an item, as wide as the room there.
    readonly property real cardWidth: besideShown ? Math.min(560, Math.max(roomLeft, roomRight))
                                                  : Math.min(width - 2 * Theme.margin,
                                                             width <= height ? 460 : beside ? 680 : 560)
    // The item to keep in sight, where the window is wider than tall (in the box's coordinates;
    // its size and the window's are named so that the rectangle follows a turn of the window).
    readonly property rect besideRect: {
        const item = dialog.beside
        if (!item || width <= height) return Qt.rect(0, 0, 0, 0)
        void (item.width + item.height + width + height)
        return dialog.mapFromItem(item, 0, 0, item.width, item.height)
    }
    readonly property real roomLeft: besideRect.x - 2 * Theme.spacingSmall
    readonly property real roomRight: width - besideRect.x - besideRect.width - 2 * Theme.spacingSmall
    // Beside the item on its wider side when a box with its buttons in full fits there, else at
    // the anchor, wide enough for two buttons in a row (a low box, which leaves more in sight).
    readonly property bool besideShown: besideRect.width > 0 && Math.max(roomLeft, roomRight) >= 280
    readonly property real besideCentre: roomRight >= roomLeft ? (besideRect.x + besideRect.width + width) / 2
                                                               : besideRect.x / 2
    readonly property point anchor: besideShown ? Qt.point(0.5, 0.5) : dialog.boxAnchor
    readonly property real innerWidth: cardWidth - 2 * card.padding
    // Room kept free at the bottom for the banner advert, which shows over the dialog.
    readonly property real bannerSpace: BannerSpace.Below(height)

    DialogShade {
        anchors.fill: parent
    }

    View {
        id: box
        objectName: "MsgBox"
        anchorMin: dialog.anchor
        anchorMax: dialog.anchor
        sizeDelta: Qt.point(dialog.cardWidth, content.implicitHeight + 2 * card.padding)
        // A low or high box still stays inside the screen.
        // (From the card's height, not from sizeDelta: both notify through one signal.)
        readonly property real halfHeight: (content.implicitHeight + 2 * card.padding) / 2
        anchoredPosition: Qt.point(dialog.besideShown ? dialog.besideCentre - dialog.width / 2 : 0,
                                   Math.min(Math.max(0, halfHeight + Theme.margin + dialog.bannerSpace
                                                        - dialog.anchor.y * dialog.height),
                                            dialog.height - halfHeight - Theme.margin - dialog.anchor.y * dialog.height))

        DialogCard {
            id: card
            anchors.fill: parent

            Column {
                id: content
                width: parent.width
                spacing: Theme.spacingLarge

                // Everything but the message, for the room the message may take.
                readonly property real othersHeight: buttons.height + spacing
                                                     + (askRow.visible ? askRow.height + spacing : 0)

                Flickable {
                    id: scroller
                    objectName: "MsgView"
                    width: parent.width
                    height: Math.min(msgText.implicitHeight,
                                     dialog.height - 2 * Theme.margin - dialog.bannerSpace - 2 * card.padding
                                     - content.othersHeight)
                    contentWidth: width
                    contentHeight: msgText.implicitHeight
                    interactive: contentHeight > height + 1
                    clip: interactive
                    boundsBehavior: Flickable.StopAtBounds

                    RichLabel {
                        id: msgText
                        objectName: "MsgText"
                        width: scroller.width
                        // A narrow box beside an item flows the text itself: its set line
                        // breaks are made for the full width (paragraph breaks stay).
                        markup: dialog.besideShown ? dialog.message.replace(/([^\n])\n(?!\n)/g, "$1 ") : dialog.message
                        color: Theme.textOnBackground
                        horizontalAlignment: Text.AlignHCenter
                        lineHeight: 1.1

                        MouseArea {
                            anchors.fill: parent
                            enabled: dialog.textClickable
                            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: dialog.TextPressed()
                        }
                    }
                }

                Item {
                    id: askRow
                    objectName: "AskOption"
                    visible: dialog.askOptionShown
                    width: parent.width
                    height: Theme.controlHeight

                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.ToggleAskOption()
                    }

                    Row {
                        anchors.centerIn: parent
                        spacing: Theme.spacing

                        RoundedBox {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40
                            height: 40
                            radius: 11
                            color: dialog.askTicked ? Theme.toggleOn : card.well
                            borderColor: dialog.askTicked ? Theme.toggleOn : card.rim
                            borderWidth: 2

                            Shape {
                                objectName: "AskTick"
                                visible: dialog.askTicked
                                anchors.fill: parent
                                antialiasing: true
                                ShapePath {
                                    strokeColor: Theme.tickMark
                                    strokeWidth: 5
                                    fillColor: Theme.noFill
                                    capStyle: ShapePath.RoundCap
                                    joinStyle: ShapePath.RoundJoin
                                    startX: 10; startY: 21
                                    PathLine { x: 17; y: 28 }
                                    PathLine { x: 30; y: 13 }
                                }
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Don't ask again")
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.textBody
                            color: Theme.textOnBackground
                        }
                    }
                }

                Grid {
                    id: buttons
                    anchors.horizontalCenter: parent.horizontalCenter

                    readonly property int count: (dialog.button1Shown ? 1 : 0) + (dialog.button2Shown ? 1 : 0)
                                                 + (dialog.button3Shown ? 1 : 0)
                    readonly property real rowWidth: (dialog.innerWidth - (count - 1) * spacing) / Math.max(1, count)
                    readonly property real widest: Math.max(dialog.button1Shown ? b1.implicitWidth : 0,
                                                            dialog.button2Shown ? b2.implicitWidth : 0,
                                                            dialog.button3Shown ? b3.implicitWidth : 0)
                    readonly property bool stacked: count > 2 || widest > rowWidth
                    readonly property real buttonWidth: stacked ? dialog.innerWidth
                                                      : count === 1 ? Math.min(dialog.innerWidth, Math.max(widest, 240))
                                                      : rowWidth

                    columns: stacked ? 1 : Math.max(1, count)
                    layoutDirection: stacked ? Qt.LeftToRight : Qt.RightToLeft
                    spacing: Theme.spacing

                    GameButton {
                        id: b1
                        fitLabel: dialog.besideShown
                        fitFloor: designPixelSize * 0.8
                        leftPadding: dialog.besideShown ? Theme.spacing : Theme.spacingLarge + 4
                        rightPadding: leftPadding
                        objectName: "Button1"
                        visible: dialog.button1Shown
                        text: dialog.button1Text
                        primary: dialog.primaryButton === 1
                        width: buttons.buttonWidth
                        onClicked: dialog.ButtonPressed(1)
                    }
                    GameButton {
                        id: b2
                        fitLabel: dialog.besideShown
                        fitFloor: designPixelSize * 0.8
                        leftPadding: dialog.besideShown ? Theme.spacing : Theme.spacingLarge + 4
                        rightPadding: leftPadding
                        objectName: "Button2"
                        visible: dialog.button2Shown
                        text: dialog.button2Text
                        primary: dialog.primaryButton === 2
                        width: buttons.buttonWidth
                        onClicked: dialog.ButtonPressed(2)
                    }
                    GameButton {
                        id: b3
                        fitLabel: dialog.besideShown
                        fitFloor: designPixelSize * 0.8
                        leftPadding: dialog.besideShown ? Theme.spacing : Theme.spacingLarge + 4
                        rightPadding: leftPadding
                        objectName: "Button3"
                        visible: dialog.button3Shown
                        text: dialog.button3Text
                        primary: false
                        width: buttons.buttonWidth
                        onClicked: dialog.ButtonPressed(3)
                    }
                }
            }
        }
    }
}
