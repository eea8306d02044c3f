import QtQuick
import Numerella

// The achievements panel over the whole screen: a top bar with the back button, the heading and
// the progress bar with its count, the two filters, and the scrolling list of rows.
AchPanelController {
    id: panel
    objectName: "AchPanel"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)

    listContainer: list
    showDone: doneToggle
    showHidden: hiddenToggle
    itemTemplate: Component { AchItem {} }

    readonly property Item safeArea: safeAreaOf(parent)
    readonly property real safeLeft: safeArea ? safeArea.x : 0
    readonly property real safeTop: safeArea ? safeArea.y : 0
    readonly property real safeWidth: safeArea ? safeArea.width : width
    // Clear of the banner advert too, which shows over the panel.
    readonly property real safeBottom: Math.max(safeArea ? height - safeArea.y - safeArea.height : 0,
                                                BannerSpace.Below(height))
    readonly property real listWidth: Math.min(safeWidth - 2 * Theme.margin, 680)

    function safeAreaOf(canvas) {
        if (!canvas) return null
        for (let i = 0; i < canvas.children.length; ++i) {
            if (canvas.children[i].objectName === "SafeArea") return canvas.children[i]
        }
        return null
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Backdrop {
        anchors.fill: parent
    }

    Flickable {
        id: scroller
        objectName: "AchScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: list.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            objectName: "AchList"
            x: panel.safeLeft + (panel.safeWidth - panel.listWidth) / 2
            width: panel.listWidth
            topPadding: topBar.height + Theme.spacing
            bottomPadding: panel.safeBottom + Theme.spacing
            spacing: Theme.spacingSmall
        }
    }

    Rectangle {
        id: topBar
        objectName: "AchTopBar"
        width: parent.width
        height: panel.safeTop + bar.height + Theme.spacingSmall
        color: Theme.backgroundTop

        Column {
            id: bar
            x: panel.safeLeft + (panel.safeWidth - panel.listWidth) / 2
            y: panel.safeTop + Theme.spacingSmall
            width: panel.listWidth
            spacing: Theme.spacingSmall

            Item {
                width: parent.width
                height: Theme.controlHeight

                GameButton {
                    objectName: "AchClose"
                    primary: false
                    iconSource: "qrc:/assets/icons/back.svg"
                    Accessible.name: qsTr("Back")
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: panel.ExitAchievements()
                }
                Text {
                    anchors.centerIn: parent
                    text: qsTr("Achievements")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textHeading
                    font.bold: true
                    color: Theme.textOnBackground
                }
            }

            Item {
                width: parent.width
                height: 28

                RoundedBox {
                    id: track
                    anchors.left: parent.left
                    anchors.right: progressLabel.left
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    height: 16
                    radius: 8
                    color: Theme.disabledFace

                    RoundedBox {
                        objectName: "AchProgressBar"
                        width: Math.max(panel.progressFill > 0 ? height : 0, parent.width * panel.progressFill)
                        height: parent.height
                        radius: 8
                        color: Theme.primary
                    }
                }
                Text {
                    id: progressLabel
                    objectName: "AchProgressText"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.progressText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textBody
                    font.bold: true
                    color: Theme.textOnBackground
                }
            }

            Row {
                width: parent.width
                spacing: Theme.spacing

                GameToggle {
                    id: doneToggle
                    objectName: "AchShowDone"
                    width: (parent.width - Theme.spacing) / 2
                    text: qsTr("Earned")
                    checked: true
                    labelColor: Theme.textOnBackground
                    onCheckedChanged: panel.ApplyFilter()
                }
                GameToggle {
                    id: hiddenToggle
                    objectName: "AchShowHidden"
                    width: (parent.width - Theme.spacing) / 2
                    text: qsTr("Secrets")
                    checked: true
                    labelColor: Theme.textOnBackground
                    onCheckedChanged: panel.ApplyFilter()
                }
            }
        }
    }
}
