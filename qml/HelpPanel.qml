import QtQuick
import Numerella

// The help panel: a page over the whole screen. The list of help entries scrolls under a top bar
// with the back button, the heading and the privacy policy's shield button. It takes every tap,
// so the menu below cannot be used while it is open.
HelpController {
    id: panel
    objectName: "HelpPanel"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)

    scrollRect: scroller
    listContainer: list
    itemTemplate: Component { HelpItem {} }

    // The part of the screen the controls keep to: the canvas's safe area when it has one.
    PanelArea {
        id: safe
        canvas: panel.parent
        panelWidth: panel.width
        panelHeight: panel.height
    }
    readonly property Item safeArea: safe.area
    readonly property real safeLeft: safe.left
    readonly property real safeTop: safe.top
    readonly property real safeWidth: safe.width
    // Clear of the banner advert too, which shows over the panel.
    readonly property real safeBottom: safe.bottom
    readonly property real listWidth: Math.min(safeWidth - 2 * Theme.margin, 680)
    // A landscape screen is short: a slimmer bar and smaller texts keep an open entry in view.
    readonly property bool landscape: width > height
    readonly property real barSpacing: landscape ? Theme.spacingSmall : Theme.spacing

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Backdrop {
        anchors.fill: parent
    }

    // The list covers the whole screen and starts below the bar, which hides what scrolls under
    // it. It needs no clip (in the software renderer a clipped list that scrolls leaves traces).
    Flickable {
        id: scroller
        objectName: "HelpScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: list.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            objectName: "HelpList"
            x: panel.safeLeft + (panel.safeWidth - panel.listWidth) / 2
            width: panel.listWidth
            topPadding: topBar.height + Theme.spacing
            bottomPadding: panel.safeBottom + Theme.spacing
            spacing: Theme.spacing
            // Read by the entries.
            readonly property bool landscape: panel.landscape
        }
    }

    Rectangle {
        id: topBar
        objectName: "HelpTopBar"
        width: parent.width
        height: panel.safeTop + Theme.controlHeight + 2 * panel.barSpacing
        color: Theme.backgroundTop

        Rectangle {
            // A soft shadow under the bar, over the list.
            anchors.top: parent.bottom
            width: parent.width
            height: Theme.spacingSmall
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.scrollEdgeShadow }
                GradientStop { position: 1.0; color: Theme.scrollEdgeShadowEnd }
            }
        }

        Item {
            x: panel.safeLeft + Theme.margin
            y: panel.safeTop + panel.barSpacing
            width: panel.safeWidth - 2 * Theme.margin
            height: Theme.controlHeight

            GameButton {
                objectName: "HelpClose"
                primary: false
                iconSource: "qrc:/assets/icons/back.svg"
                Accessible.name: qsTr("Back")
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                onClicked: panel.ExitHelp()
            }
            Text {
                objectName: "HelpHeading"
                anchors.centerIn: parent
                text: qsTr("Help")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textHeading
                font.bold: true
                color: Theme.textOnBackground
            }
            GameButton {
                objectName: "HelpPrivacy"
                primary: false
                iconSource: "qrc:/assets/icons/privacy.svg"
                Accessible.name: qsTr("Privacy Policy")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                onClicked: panel.ShowPolicy()
            }
        }
    }
}
