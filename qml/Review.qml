import QtQuick
import Numerella

// The review of a solved puzzle: the grid at the step shown with the step's cells and groups
// marked, the step's title, its explanation and the buttons to page through the steps. The grid
// sits above the texts in portrait and beside them in landscape. Swipes on the grid and the
// arrow keys page too.
ReviewController {
    id: review
    objectName: "Review"
    anchorMax: Qt.point(1, 1)
    focus: true

    readonly property bool landscape: width > height

    Keys.onLeftPressed: review.Back()
    Keys.onRightPressed: review.Next()
    Component.onCompleted: forceActiveFocus()

    // An opaque screen of its own: nothing of the puzzle below shows or takes taps.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: function(wheel) { wheel.accepted = true }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.backgroundTop }
                GradientStop { position: 1.0; color: Theme.backgroundBottom }
            }
        }
    }

    SafeAreaChecker {}

    View {
        objectName: "SafeArea"

        Item {
            id: area
            anchors.fill: parent
            anchors.margins: review.landscape ? Theme.spacing : Theme.margin

            readonly property real gridSide: review.landscape
                ? Math.min(height, width * 0.48)
                : Math.min(width, height * 0.46)

            // The grid, with wider gaps between the boxes.
            Rectangle {
                id: grid
                objectName: "ReviewGrid"
                width: area.gridSide
                height: area.gridSide
                x: review.landscape ? 0 : (area.width - width) / 2
                y: review.landscape ? (area.height - height) / 2 : header.height + Theme.spacing
                radius: width * 0.03
                color: Theme.reviewFrame

                readonly property real boxGap: Math.max(3, Math.round(width * 0.012))
                readonly property real cellGap: Math.max(1, Math.round(width * 0.004))
                readonly property real cellSide: (width - 4 * boxGap - 6 * cellGap) / 9

                Repeater {
                    model: 81
                    ReviewCell {
                        objectName: "ReviewCell" + index
                        readonly property int row: Math.floor(index / 9)
                        readonly property int col: index % 9
                        readonly property var look: review.cells.length === 81 ? review.cells[index] : ({})
                        x: grid.boxGap + col * grid.cellSide + Math.floor(col / 3) * grid.boxGap
                           + (col - Math.floor(col / 3)) * grid.cellGap
                        y: grid.boxGap + row * grid.cellSide + Math.floor(row / 3) * grid.boxGap
                           + (row - Math.floor(row / 3)) * grid.cellGap
                        width: grid.cellSide
                        height: grid.cellSide
                        digit: look.digit || 0
                        cellStyle: look.style || 0
                        inGroup: look.group || false
                        mark: look.mark || 0
                        // What a screen reader says of the cell and its part in the step.
                        Accessible.role: Accessible.Cell
                        Accessible.name: {
                            const place = qsTr("Row %1, column %2").arg(row + 1).arg(col + 1)
                            const what = cellStyle === 5 ? qsTr("candidate %1, locked").arg(mark)
                                       : cellStyle === 6 ? qsTr("candidate %1, removed").arg(mark)
                                       : digit === 0 ? qsTr("empty")
                                       : cellStyle === 1 ? qsTr("%1, given").arg(digit)
                                       : cellStyle === 3 ? qsTr("%1, placed in this step").arg(digit)
                                       : cellStyle === 4 ? qsTr("%1, a guess").arg(digit)
                                       : String(digit)
                            return place + ", " + what
                        }
                    }
                }

                // A swipe across the grid pages: to the left for the next step.
                MouseArea {
                    objectName: "ReviewSwipe"
                    anchors.fill: parent
                    preventStealing: true
                    property real startX: 0
                    onPressed: function(mouse) { startX = mouse.x }
                    onReleased: function(mouse) {
                        const dx = mouse.x - startX
                        if (dx < -grid.width * 0.12) review.Next()
                        else if (dx > grid.width * 0.12) review.Back()
                    }
                }
            }

            // Title and close button: above the grid in portrait, above the texts in landscape.
            Item {
                id: header
                x: review.landscape ? grid.width + Theme.spacingLarge : 0
                width: area.width - x
                height: Math.max(closeButton.height, title.implicitHeight)

                Text {
                    id: title
                    objectName: "ReviewTitle"
                    anchors.left: parent.left
                    anchors.right: closeButton.left
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: review.title
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textBody
                    font.bold: true
                    color: Theme.textOnBackground
                }
                GameButton {
                    id: closeButton
                    objectName: "ReviewClose"
                    anchors.right: parent.right
                    primary: false
                    text: qsTr("Close")
                    width: Math.max(120, implicitContentWidth + 2 * Theme.spacing)
                    leftPadding: Theme.spacing
                    rightPadding: Theme.spacing
                    onClicked: review.Close()
                }
            }

            // The step's words and the paging buttons.
            Item {
                id: panel
                x: header.x
                y: review.landscape ? header.height + Theme.spacing : grid.y + grid.height + Theme.spacing
                width: header.width
                height: area.height - y

                Flickable {
                    id: words
                    objectName: "ReviewWords"
                    width: parent.width
                    height: parent.height - buttons.height - Theme.spacing
                    contentWidth: width
                    contentHeight: wordsColumn.implicitHeight
                    interactive: contentHeight > height + 1
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    Column {
                        id: wordsColumn
                        width: words.width
                        spacing: Theme.spacingSmall

                        Text {
                            objectName: "ReviewDetail"
                            width: parent.width
                            visible: text.length > 0
                            text: review.detail
                            wrapMode: Text.WordWrap
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.textSmall
                            color: Theme.primaryHighlight
                        }
                        Text {
                            objectName: "ReviewText"
                            width: parent.width
                            text: review.page === 0 ? review.text : review.text.replace(/\n/g, " ")
                            wrapMode: Text.WordWrap
                            font.family: Theme.fontFamily
                            font.pixelSize: review.landscape ? Theme.textSmall : Theme.textSmall + 4
                            lineHeight: review.page === 0 ? 1.25 : 1.1
                            color: Theme.textOnBackground
                        }
                    }
                }

                Column {
                    id: buttons
                    anchors.bottom: parent.bottom
                    width: parent.width
                    spacing: Theme.spacingSmall

                    Row {
                        spacing: Theme.spacing
                        readonly property real half: (buttons.width - spacing) / 2
                        GameButton {
                            objectName: "ReviewBack"
                            width: parent.half
                            primary: false
                            text: qsTr("Back")
                            enabled: review.page > 0
                            onClicked: review.Back()
                        }
                        GameButton {
                            objectName: "ReviewNext"
                            width: parent.half
                            text: qsTr("Next")
                            enabled: review.page + 1 < review.pageCount
                            onClicked: review.Next()
                        }
                    }
                    GameButton {
                        objectName: "ReviewHardest"
                        width: parent.width
                        primary: false
                        text: qsTr("Jump to the hardest step")
                        font.pixelSize: Theme.textBody
                        leftPadding: Theme.spacing
                        rightPadding: Theme.spacing
                        enabled: review.hardestPage > 0 && review.page !== review.hardestPage
                        onClicked: review.JumpToHardest()
                    }
                }
            }
        }
    }
}
