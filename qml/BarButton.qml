import QtQuick
import Numerella

// A small secondary button of a menu's bottom row.
GameButton {
    primary: false
    fitLabel: true
    height: 62
    width: 144
    leftPadding: 10
    rightPadding: 10
    font.pixelSize: Theme.textSmall + 1
}
