import QtQuick
import Numerella

// A rewarded house advert: it plays for a few seconds, counting down to the reward, and can be
// closed at any time; closing it early forgoes the reward.
FullScreenAdController {
    id: ad
    visible: false
    rewarded: true

    AdFullScreenFrame {
        anchors.fill: parent
        ad: ad
        names: "Rewarded"
    }
}
