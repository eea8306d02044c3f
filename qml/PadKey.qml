import QtQuick
import Numerella

// A key of the puzzle screen's keypad: a rounded tile in the key's colour on a darker edge,
// holding a digit or an icon; it sinks while pressed. A plain item with a mouse area rather
// than a control: a keypad makes twelve of them each time the screen opens.
Item {
    id: key

    property string text
    property color face: Theme.keyFace
    property color labelColor: Theme.keyLabel
    property real labelSize: 40
    property url iconSource
    // The icon drawn instead on a dark face.
    property url lightIconSource: iconSource
    readonly property bool darkFace: face.r * 0.3 + face.g * 0.59 + face.b * 0.11 < 0.5
    // Small in the corner: how many of the key's digit are still to place ("" for none).
    property string count
    // The key's digit is chosen for placing on tapped cells: a ring round the face.
    property bool chosen: false
    readonly property bool down: touch.pressed
    readonly property real depth: Math.max(3, Math.round(height * 0.06))
    readonly property real cornerRadius: Math.min(width, height) * 0.2

    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (AccessGate.Reaches(key)) key.clicked()

    RoundedBox {
        // The edge under the face.
        anchors.fill: parent
        anchors.topMargin: key.depth
        radius: key.cornerRadius
        color: Qt.darker(key.face, 1.45)
    }
    RoundedBox {
        anchors.fill: parent
        anchors.topMargin: key.down ? key.depth : 0
        anchors.bottomMargin: key.down ? 0 : key.depth
        radius: key.cornerRadius
        color: key.down ? Qt.darker(key.face, 1.08) : key.face
    }

    PaintedLabel {
        // The digit, painted once and kept with the keypad (large on a tablet, where the software
        // renderer would fill its glyphs as outlines at every frame).
        objectName: "KeyLabel"
        y: key.down ? key.depth : 0
        width: key.width
        height: key.height - key.depth
        visible: key.text.length > 0
        text: key.text
        color: key.labelColor
        font.family: Theme.fontFamily
        font.pixelSize: key.labelSize
        font.bold: true
        font.hintingPreference: Qt.application.font.hintingPreference
    }
    Text {
        objectName: "KeyCount"
        x: key.width - width - key.cornerRadius * 0.45
        y: (key.down ? key.depth : 0) + key.cornerRadius * 0.25
        visible: key.count.length > 0
        text: key.count
        color: key.labelColor
        opacity: 0.75
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(10, (key.height - key.depth) * 0.26)
        font.bold: true
    }
    Rectangle {
        objectName: "KeyChosenRing"
        anchors.fill: parent
        anchors.topMargin: key.down ? key.depth : 0
        anchors.bottomMargin: key.down ? 0 : key.depth
        visible: key.chosen
        radius: key.cornerRadius
        color: Theme.noFill
        border.color: Theme.keyChosenRing
        border.width: Math.max(3, Math.round(key.height * 0.07))
    }
    Image {
        visible: key.iconSource.toString().length > 0
        x: (key.width - width) / 2
        y: (key.down ? key.depth : 0) + (key.height - key.depth - height) / 2
        height: Math.min(key.height - key.depth, key.width) * 0.62
        width: height
        source: key.darkFace ? key.lightIconSource : key.iconSource
        sourceSize: Qt.size(width * 3, height * 3)
        smooth: true
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: key.clicked()
    }
}
