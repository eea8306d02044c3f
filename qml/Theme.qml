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
    // A key's face and digit until the cell style gives them.
    readonly property color keyFace: "#ffffff"
    readonly property color keyLabel: "#000000"

    // The puzzle's table: a sheen from the top down to a shade at the bottom, the board's
    // shadow, the outline round texts drawn on it (light behind dark text, dark behind light),
    // and a pressed tool's disc.
    readonly property color tableSheenTop: Qt.rgba(1, 1, 1, 0.10)
    readonly property color tableSheenMiddle: Qt.rgba(1, 1, 1, 0.0)
    readonly property color tableSheenBottom: Qt.rgba(0, 0, 0, 0.22)
    readonly property color boardShadow: Qt.rgba(0, 0, 0, 0.28)
    readonly property color tableTextOutlineLight: Qt.rgba(1, 1, 1, 0.35)
    readonly property color tableTextOutlineDark: Qt.rgba(0, 0, 0, 0.35)
    readonly property color toolPressed: Qt.rgba(1, 1, 1, 0.28)

    // Text on the background
    readonly property color textOnBackground: "#ffffff"
    readonly property color textOnBackgroundMuted: "#b9bdf0"

    // Surfaces (panels)
    readonly property color surface: "#fbfaff"
    readonly property color surfaceEdge: "#e3e0f5"
    readonly property color textOnSurface: "#232650"
    readonly property color textOnSurfaceMuted: "#6a6e96"
    readonly property color panelShadow: Qt.rgba(0.04, 0.05, 0.16, 0.10)
    // The shadow under a panel's top bar where its list scrolls away.
    readonly property color scrollEdgeShadow: Qt.rgba(0.02, 0.02, 0.10, 0.35)
    readonly property color scrollEdgeShadowEnd: Qt.rgba(0.02, 0.02, 0.10, 0.0)
    // The rim round the settings' preview of the table.
    readonly property color previewRim: Qt.rgba(1, 1, 1, 0.35)
    // An achievement not yet earned.
    readonly property color achRowPending: Qt.rgba(0.93, 0.93, 0.96, 1)

    // The game's deep card (dialogs and the house banner advert): face, rim, the darker well of
    // input fields, the shadow under it, and the shade over the screen behind a dialog.
    readonly property color card: "#2d3380"
    readonly property color cardRim: "#7079dc"
    readonly property color cardWell: "#1b1f55"
    readonly property color cardShadow: Qt.rgba(0.0, 0.0, 0.05, 0.16)
    readonly property color dialogShade: Qt.rgba(0.03, 0.03, 0.12, 0.58)

    // The spinning icon while a rewarded advert loads: its round plate, rim and the track its
    // arc runs on.
    readonly property color adLoadFace: Qt.rgba(0.07, 0.08, 0.23, 0.88)
    readonly property color adLoadRim: Qt.rgba(1, 1, 1, 0.16)
    readonly property color adLoadTrack: Qt.rgba(1, 1, 1, 0.14)

    // The inventory counters of the main menu.
    readonly property color counterFace: Qt.rgba(1, 1, 1, 0.14)
    readonly property color counterRim: Qt.rgba(1, 1, 1, 0.22)

    // The statistics windows: the shade over the menu, a block of figures (the total's
    // highlighted) and the track of a progress bar.
    readonly property color statsShade: Qt.rgba(0.04, 0.05, 0.16, 0.55)
    readonly property color statsBlock: "#eeecfb"
    readonly property color statsTotalBlock: "#fff3cf"
    readonly property color statsBarTrack: "#d8d5ee"

    // The daily menus: the level cards' pastel faces (Gentle to Master) and yesterday's entries.
    readonly property var dailyCardTints: ["#d4f5e4", "#d6ebff", "#fff0c7", "#ffe0d8", "#ece1ff"]
    readonly property color yesterdayEntry: "#1d3349"
    readonly property color yesterdayEntryRim: "#2c4a66"
    // The daily reward: the title's shadow and the texts on the wheel with their outline.
    readonly property color rewardTitleShadow: "#80000000"
    readonly property color wheelText: "#ffffff"
    readonly property color prizeTextOutline: "#5a2a00"

    // The pyramids: a level's star (a slot not yet earned is hollow, the earned star's upper
    // facet is lit), a locked brick, and the tower's title plate.
    readonly property color starGold: "#ffd54a"
    readonly property color starHollowFill: Qt.rgba(1, 1, 1, 0.12)
    readonly property color starHollowEdge: Qt.rgba(1, 1, 1, 0.45)
    readonly property color starFacet: Qt.rgba(1, 1, 1, 0.35)
    readonly property color brickLocked: "#808080"
    readonly property color plateShadow: Qt.rgba(0.02, 0.03, 0.10, 0.55)
    readonly property color plateFace: Qt.rgba(0.07, 0.08, 0.24, 0.88)
    readonly property color plateRim: Qt.rgba(1, 1, 1, 0.28)

    // A saved-puzzle slot: its lower edge and the little grid on its face, each multiplied by
    // the slot's tint.
    readonly property color slotEdge: Qt.rgba(0.62, 0.6, 0.8, 1)
    readonly property color slotGrid: Qt.rgba(0.55, 0.6, 0.95, 1)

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
    readonly property color toggleKnobEdge: "#1a000000"
    // The tick of a ticked box.
    readonly property color tickMark: "#ffffff"

    readonly property color disabledText: "#9a9cb8"
    readonly property color errorText: "#ff8a80"

    // Nothing drawn: the fill of an outline, a ring while hidden.
    readonly property color noFill: "transparent"
    // What a picture or face the menus colour at run time shows until they do (a white tint
    // leaves a picture as drawn).
    readonly property color untinted: "#ffffff"

    // Pastel tiles (the title emblem)
    readonly property var tileColors: ["#ffd3e1", "#cdeeff", "#d9f7d0", "#fff0b8", "#e6dbff"]
    readonly property color tileText: "#2b2e5c"
    readonly property color emblemBox: Qt.rgba(1, 1, 1, 0.12)
    readonly property color emblemTileLip: Qt.rgba(0, 0, 0, 0.10)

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
