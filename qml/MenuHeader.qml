import QtQuick
import Numerella

// The header of a menu, along its top edge: it holds the two header words, which the menu
// places for the orientation. It must be the menu's first child.
View {
    property bool landscape: false
    anchorMin: Qt.point(0, 1)
    anchorMax: Qt.point(1, 1)
    pivot: Qt.point(0.5, 1)
    sizeDelta: Qt.point(0, landscape ? 96 : 150)
}
