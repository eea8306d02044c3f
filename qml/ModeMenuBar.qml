import QtQuick
import Numerella

// The bottom row of a mode menu: back to the top menu, settings and help.
Row {
    id: bar
    property Item menu
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    // Clear of the banner advert along the bottom edge.
    anchors.bottomMargin: menu && menu.landscape ? 64 : 124
    spacing: Theme.spacing
    BarButton { objectName: "BackButton"; text: qsTr("Back"); onClicked: bar.menu.ExitMenu() }
    BarButton { objectName: "SettingsButton"; text: qsTr("Settings"); onClicked: bar.menu.ShowSettings() }
    BarButton { objectName: "HelpButton"; text: qsTr("Help"); onClicked: bar.menu.ShowHelp() }
}
