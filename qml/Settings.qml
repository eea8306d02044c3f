import QtQuick
import QtQuick.Controls
import Numerella

// The settings panel over the whole screen: a preview of nine cells on the chosen table (top in
// portrait, right in landscape) beside a scrolling list of the on/off options and the cells
// style, table and effect thumbnails. It takes every tap below it.
SettingsController {
    id: panel
    objectName: "SettingsPanel"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)

    previewBack: previewBackItem
    cellTemplate: Component { Cell { Accessible.ignored: true } }
    optionsScroll: scroller
    optionToggles: [rightHanded, highlightClash, highlightGroup, highlightDigits, hideDoneDigits,
                    autoFillNotes, autoClearNotes, winAnim, confirmHints, showTimer, largeNotes,
                    boardCheck, showMistakes, digitFirst, digitsLeft]
    thumbTemplate: Component { SelectableThumb {} }
    cellsGrid: cellsFlow
    cellsGroup: ButtonGroup {}
    tableGrid: tableFlow
    tableGroup: ButtonGroup {}
    effectGrid: effectFlow
    effectGroup: ButtonGroup {}

    PanelArea {
        id: safe
        canvas: panel.parent
        panelWidth: panel.width
        panelHeight: panel.height
    }
    readonly property Item safeArea: safe.area
    readonly property real safeTop: safe.top
    // Clear of the banner advert too, which shows over the panel.
    readonly property real safeBottom: safe.bottom

    ProgressTransfer {
        id: transfer
        panel: panel
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Backdrop {
        anchors.fill: parent
    }

    // The preview: the right 40 % below the bar in landscape, the top 40 % in portrait.
    Item {
        id: previewArea
        objectName: "SettingsPreviewArea"
        x: panel.landscape ? panel.width * 0.6 : 0
        y: 0
        width: panel.landscape ? panel.width * 0.4 : panel.width
        height: panel.landscape ? panel.height : panel.height * 0.4
        // Above the list, which scrolls under it in portrait.
        z: 2

        Rectangle {
            // In portrait the preview and the bar make one header.
            anchors.fill: parent
            visible: !panel.landscape
            color: Theme.backgroundTop

            Rectangle {
                // A soft shadow over the list.
                anchors.top: parent.bottom
                width: parent.width
                height: Theme.spacingSmall
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.scrollEdgeShadow }
                    GradientStop { position: 1.0; color: Theme.scrollEdgeShadowEnd }
                }
            }
        }

        Item {
            // The square the cells are laid on, centred in the area below the bar.
            id: previewSquare
            readonly property real barTop: topBar.height
            readonly property real side: Math.min(previewArea.width, previewArea.height - barTop) - 2 * Theme.spacing
            x: (previewArea.width - side) / 2
            y: barTop + (previewArea.height - barTop - side) / 2
            width: side
            height: side

            Rectangle {
                id: previewBackItem
                objectName: "SettingsPreviewBack"
                anchors.fill: parent
                radius: 16
                color: panel.previewColor
                border.color: Theme.previewRim
                border.width: 2
                clip: true

                RoundedImage {
                    objectName: "SettingsPreviewImage"
                    anchors.fill: parent
                    anchors.margins: 2
                    visible: panel.previewPicture !== ""
                    source: panel.previewPicture
                    tiled: panel.previewTiled
                    radius: previewBackItem.radius - 2
                }
            }
            MouseArea {
                objectName: "SettingsPreviewTap"
                anchors.fill: parent
                z: 10
                onClicked: function(mouse) { panel.PreviewClick(mouse.x - width / 2, height / 2 - mouse.y) }
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "SettingsScroll"
        x: 0
        // Below the bar in landscape, below the preview in portrait.
        y: panel.landscape ? topBar.height : previewArea.height
        width: panel.landscape ? panel.width * 0.6 : panel.width
        height: panel.height - y
        contentWidth: width
        contentHeight: list.height
        boundsBehavior: Flickable.StopAtBounds
        // Rows scrolled out of the list's own area are cut off there rather than left to the
        // preview to cover: the software renderer otherwise kept drawing one of them at its
        // old place.
        clip: true

        Column {
            id: list
            objectName: "SettingsList"
            x: 18
            width: scroller.width - 36
            topPadding: Theme.spacing
            bottomPadding: panel.safeBottom + Theme.spacing
            spacing: Theme.spacingSmall

            component Heading: Text {
                width: parent.width
                topPadding: Theme.spacing
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textBody
                font.bold: true
                color: Theme.primary
            }
            component Option: GameToggle {
                width: parent.width
                labelColor: Theme.textOnBackground
                onCheckedChanged: panel.UpdateOptions()
            }
            component ThumbFlow: Flow {
                width: parent.width
                spacing: 0
                readonly property real thumbWidth: panel.thumbWidth
                readonly property real thumbHeight: panel.thumbHeight
            }

            Heading { text: qsTr("Options") }
            Option { id: rightHanded; objectName: "OptRightHanded"; text: qsTr("Right-handed") }
            Option { id: highlightClash; objectName: "OptHighlightClash"; text: qsTr("Highlight clashes") }
            Option { id: highlightGroup; objectName: "OptHighlightGroup"; text: qsTr("Highlight row, column, box") }
            Option { id: highlightDigits; objectName: "OptHighlightDigits"; text: qsTr("Highlight same digits") }
            Option { id: hideDoneDigits; objectName: "OptHideDoneDigits"; text: qsTr("Hide finished digits") }
            Option { id: autoFillNotes; objectName: "OptAutoFillNotes"; text: qsTr("Fill in notes") }
            Option { id: autoClearNotes; objectName: "OptAutoClearNotes"; text: qsTr("Clear notes automatically") }
            Option { id: winAnim; objectName: "OptWinAnim"; text: qsTr("Winning animation") }
            Option { id: confirmHints; objectName: "OptConfirmHints"; text: qsTr("Confirm hints") }
            Option { id: showTimer; objectName: "OptShowTimer"; text: qsTr("Show timer") }
            Option { id: largeNotes; objectName: "OptLargeNotes"; text: qsTr("Large notes") }

            Heading { objectName: "SettingsAidsHeader"; text: qsTr("Player aids") }
            Option { id: boardCheck; objectName: "OptBoardCheck"; text: qsTr("Check the board before hints") }
            Option { id: showMistakes; objectName: "OptShowMistakes"; text: qsTr("Show mistakes") }
            Option { id: digitFirst; objectName: "OptDigitFirst"; text: qsTr("Digit first") }
            Option { id: digitsLeft; objectName: "OptDigitsLeft"; text: qsTr("Digits left on keys") }

            Heading { text: qsTr("Cells") }
            ThumbFlow { id: cellsFlow; objectName: "SettingsCellsGrid" }
            Heading { text: qsTr("Table") }
            ThumbFlow { id: tableFlow; objectName: "SettingsTableGrid" }
            Heading { objectName: "SettingsEffectHeader"; text: qsTr("Effect"); visible: panel.effectsShown }
            ThumbFlow { id: effectFlow; objectName: "SettingsEffectGrid"; visible: panel.effectsShown }

            Heading { text: qsTr("Progress") }
            GameButton {
                objectName: "SettingsBackUp"
                width: parent.width
                primary: false
                text: qsTr("Back up progress")
                onClicked: transfer.Backup()
            }
            GameButton {
                objectName: "SettingsRestore"
                width: parent.width
                primary: false
                text: qsTr("Restore progress")
                onClicked: transfer.Restore()
            }
        }
    }

    Rectangle {
        id: topBar
        objectName: "SettingsTopBar"
        z: 3
        // Across the whole window, so that the heading stands in its middle.
        width: panel.width
        height: panel.safeTop + Theme.controlHeight + 2 * Theme.spacingSmall
        color: Theme.backgroundTop

        GameButton {
            objectName: "SettingsClose"
            primary: false
            iconSource: "qrc:/assets/icons/back.svg"
            Accessible.name: qsTr("Back")
            x: Theme.margin
            y: panel.safeTop + Theme.spacingSmall
            onClicked: panel.CloseSettings()
        }
        Text {
            objectName: "SettingsHeading"
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.safeTop + Theme.spacingSmall
            height: Theme.controlHeight
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Settings")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textHeading
            font.bold: true
            color: Theme.textOnBackground
        }
    }
}
