import QtQuick
import Numerella

// A full-screen house advert between two moments of play: over everything, on the game's
// background, until the player closes it.
FullScreenAdController {
    id: ad
    visible: false

    AdFullScreenFrame {
        anchors.fill: parent
        ad: ad
        names: "Interstitial"
    }
}
