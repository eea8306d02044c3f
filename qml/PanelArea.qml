import QtQuick
import Numerella

// The part of the screen a full-screen panel keeps its controls to: its canvas's safe area when
// the canvas has one, and clear of the banner advert at the bottom, which shows over the panel.
SafeAreaFinder {
    // The panel's size.
    required property real panelWidth
    required property real panelHeight

    readonly property real left: area ? area.x : 0
    readonly property real top: area ? area.y : 0
    readonly property real width: area ? area.width : panelWidth
    readonly property real bottom: Math.max(area ? panelHeight - area.y - area.height : 0,
                                            BannerSpace.Below(panelHeight))
}
