pragma Singleton
import QtQuick
import Numerella

// The game's look: typeface, text sizes, colours, spacing and control metrics. Sizes are in
// canvas units (a phone in portrait is 480 units wide).
QtObject {
    readonly property string fontFamily: Qt.application.font.family

    // Text sizes, grown with the system's font size setting (within limits, see TextScale).
    readonly property real textScale: TextScale.factor
    readonly property real textTitle: 68 * textScale
    readonly property real textHeading: 34 * textScale
    readonly property real textButton: 26 * textScale
    readonly property real textBody: 24 * textScale
    readonly property real textSmall: 18 * textScale

    // Spacing
    readonly property real spacingSmall: 8
    readonly property real spacing: 16
    readonly property real spacingLarge: 24
    readonly property real margin: 24

    // Controls: at least 64 units (52 pixels on a phone) for anything the player taps.
    readonly property real controlHeight: 64
    readonly property real controlMinWidth: 160
    readonly property real controlRadius: 22
    readonly property real pressDepth: 5
    readonly property real panelRadius: 30
    readonly property real toggleTrackWidth: 68
    readonly property real toggleTrackHeight: 38

    // Background
    readonly property color backgroundTop: "#33307a"
    readonly property color backgroundBottom: "#12163a"
    readonly property color glowWarm: "#ff7eb3"
    readonly property color glowCool: "#4fc3ff"

    // The puzzle keypad: the ring round the digit chosen for placing
    readonly property color keyChosenRing: "#ff8a00"

    // Text on the background
    readonly property color textOnBackground: "#ffffff"
    readonly property color textOnBackgroundMuted: "#b9bdf0"

    // Surfaces (panels)
    readonly property color surface: "#fbfaff"
    readonly property color surfaceEdge: "#e3e0f5"
    readonly property color textOnSurface: "#232650"
    readonly property color textOnSurfaceMuted: "#6a6e96"

    // Primary buttons: warm gold with dark text
    readonly property color primary: "#ffc53d"
    readonly property color primaryEdge: "#d9962a"
    readonly property color primaryHighlight: "#ffd86f"
    readonly property color textOnPrimary: "#3a2300"
    // Secondary buttons: a lighter shade of the background (opaque: translucent rounded
    // layers show seams in the software renderer)
    readonly property color secondary: "#4d5796"
    readonly property color secondaryEdge: "#272c5c"
    readonly property color textOnSecondary: "#ffffff"
    readonly property color disabledFace: "#363c70"
    readonly property color disabledEdge: "#20244d"

    // Toggles
    readonly property color toggleOn: "#39c48a"
    readonly property color toggleOff: "#c9c6de"
    readonly property color toggleDisabled: "#e4e2ee"
    readonly property color toggleKnob: "#ffffff"

    readonly property color disabledText: "#9a9cb8"

    // Pastel tiles (the title emblem)
    readonly property var tileColors: ["#ffd3e1", "#cdeeff", "#d9f7d0", "#fff0b8", "#e6dbff"]
    readonly property color tileText: "#2b2e5c"

    // The solve review's grid: cell faces and digits by the part they play in the step shown.
    readonly property color reviewFrame: "#1d2147"
    readonly property color reviewCell: "#fbfaff"
    readonly property color reviewGroup: "#d6e4ff"
    readonly property color reviewGiven: "#232650"
    readonly property color reviewEarlier: "#3f56c9"
    readonly property color reviewPlaced: "#ffc53d"
    readonly property color reviewGuess: "#ff8fb8"
    readonly property color reviewLocked: "#bfeccf"
    readonly property color reviewLockedMark: "#0d6b3a"
    readonly property color reviewRemoved: "#ffd2cc"
    readonly property color reviewRemovedMark: "#b3261e"
}
