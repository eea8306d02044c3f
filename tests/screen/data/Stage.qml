import QtQuick
import Numerella

// A bare stage for the puzzle screen's views: the table's colour and picture under a canvas.
// Tests put a receiver view on the canvas and make the views under it.
Scene {
    EventSystem {
        objectName: "EventSystem"
    }

    UiCanvas {
        objectName: "Canvas"

        Rectangle {
            objectName: "TableColor"
            anchors.fill: parent
            color: "#006600"
        }
        Image {
            objectName: "TableImage"
            anchors.fill: parent
            fillMode: Image.Tile
            visible: source.toString().length > 0
        }
    }
}
