import QtQuick
import Numerella

// A wide button of a menu's list.
GameButton {
    width: 360
    height: 62
}
