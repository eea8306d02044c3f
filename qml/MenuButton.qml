import QtQuick
import Numerella

// A wide button of a menu's list.
GameButton {
    fitLabel: true
    width: 360
    height: 62
}
