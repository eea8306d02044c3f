import QtQuick
import Numerella

// A text drawn straight on the table (keypad status, tool labels) in the table's text colour with a
// soft contrasting outline. It shrinks to fit its width.
Text {
    property color tint: Theme.textOnBackground
    readonly property bool darkTint: tint.r * 0.3 + tint.g * 0.59 + tint.b * 0.11 < 0.5

    color: tint
    style: Text.Outline
    styleColor: darkTint ? Theme.tableTextOutlineLight : Theme.tableTextOutlineDark
    font.family: Theme.fontFamily
    font.bold: true
    textFormat: Text.PlainText
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 12
    verticalAlignment: Text.AlignVCenter
    maximumLineCount: 2
}
