import QtQuick
import Numerella

// One piece of a menu header: a word spelled in letter tiles, placed by its menu.
View {
    id: word

    property string text
    // Narrower tiles in landscape, where both words share one line.
    readonly property real step: parent && parent.landscape ? 40 : 48

    anchorMin: Qt.point(0.5, 0.5)
    anchorMax: Qt.point(0.5, 0.5)
    sizeDelta: Qt.point(text.length * step - 4, step)

    Repeater {
        model: word.text.length
        LetterTile {
            required property int index
            x: index * word.step
            size: word.step - 4
            letter: word.text.charAt(index)
        }
    }
}
