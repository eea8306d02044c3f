import QtQuick
import Numerella

// The daily reward wheel over the dimmed puzzle: a title, the wheel of eight prizes under its
// pointer and the spin button on the wheel's hub. The message of each spin's result sits low,
// below the wheel.
DailyRewardController {
    id: reward
    objectName: "DailyReward"
    anchorMax: Qt.point(1, 1)

    readonly property bool landscape: width > height
    // The wheel fills the room above the low message box.
    readonly property real wheelSize: landscape ? Math.min(height * 0.56, 330) : Math.min(width - 2 * Theme.margin, 420)
    // Where the screen's toolbar ends, from the top: the title and the wheel keep below it in
    // portrait, where the toolbar runs across the top.
    property real clearTop: 0
    readonly property real titleTop: Math.max(Theme.spacing, clearTop + Theme.spacingSmall)
    // From the bottom, as the wheel's anchors read it: lowered when the title needs the room.
    readonly property real wheelCentreY: landscape ? 0.66
        : Math.min(0.63, 1 - (titleTop + title.height + Theme.spacingLarge + 30 + wheelSize / 2) / Math.max(1, height))

    wheel: wheelView
    ticketSprite: "qrc:/assets/wheel/ticket.svg"
    prizeIcon: ["qrc:/assets/wheel/hint.svg", "qrc:/assets/wheel/hint.svg", "qrc:/assets/wheel/hint.svg",
                "qrc:/assets/wheel/hint.svg", "qrc:/assets/wheel/hint.svg", "qrc:/assets/wheel/hint.svg",
                "qrc:/assets/wheel/hint.svg", "qrc:/assets/wheel/hint.svg"]
    prizeCount: ["", "", "", "", "", "", "", ""]
    spinColor: Theme.primary

    DialogShade {
        anchors.fill: parent
    }

    Text {
        id: title
        objectName: "WheelTitle"
        // Above the wheel in portrait; beside it in landscape, where height is short.
        x: reward.landscape ? Math.max(Theme.margin, (reward.width - reward.wheelSize) / 2 - width - Theme.spacingLarge)
                            : (reward.width - width) / 2
        y: reward.landscape ? reward.height * (1 - reward.wheelCentreY) - reward.wheelSize / 2 + Theme.spacingLarge
                            : Math.max(reward.titleTop, reward.height * (1 - reward.wheelCentreY) - reward.wheelSize / 2 - height - Theme.spacingLarge - 30)
        horizontalAlignment: Text.AlignHCenter
        text: reward.landscape ? qsTr("Daily\nReward") : qsTr("Daily Reward")
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textHeading
        font.bold: true
        color: Theme.textOnBackground
        style: Text.Raised
        styleColor: Theme.rewardTitleShadow
    }

    View {
        id: wheelView
        objectName: "Wheel"
        anchorMin: Qt.point(0.5, reward.wheelCentreY)
        anchorMax: Qt.point(0.5, reward.wheelCentreY)
        sizeDelta: Qt.point(reward.wheelSize, reward.wheelSize)

        Image {
            anchors.fill: parent
            source: "qrc:/assets/wheel/wheel.svg"
            sourceSize: Qt.size(width, height)
            smooth: true
        }

        // Slice k is centred k x 45 degrees clockwise from the top; its label reads outwards.
        Repeater {
            model: 8
            Item {
                id: slice
                required property int index
                width: reward.wheelSize * 0.2
                height: reward.wheelSize * 0.28
                x: (wheelView.width - width) / 2
                y: wheelView.height * 0.5 - reward.wheelSize * 0.4
                transformOrigin: Item.Center
                transform: Rotation {
                    origin.x: slice.width / 2
                    origin.y: reward.wheelSize * 0.4
                    angle: slice.index * 45
                }

                Text {
                    objectName: "PrizeCount" + slice.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 0
                    text: reward.prizeCount[slice.index] || ""
                    font.family: Theme.fontFamily
                    font.pixelSize: reward.wheelSize * 0.085
                    font.bold: true
                    color: Theme.wheelText
                    style: Text.Outline
                    styleColor: Theme.prizeTextOutline
                }
                Image {
                    objectName: "PrizeIcon" + slice.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: reward.wheelSize * 0.09
                    width: reward.wheelSize * 0.1
                    height: width
                    source: reward.prizeIcon[slice.index] || ""
                    sourceSize: Qt.size(width, height)
                }
            }
        }
    }

    // The pointer over the top of the wheel; it does not turn.
    Image {
        objectName: "WheelPointer"
        width: reward.wheelSize * 0.14
        height: width * 1.25
        x: (reward.width - width) / 2
        y: reward.height * (1 - reward.wheelCentreY) - reward.wheelSize / 2 - height * 0.45
        source: "qrc:/assets/wheel/pointer.svg"
        sourceSize: Qt.size(width, height)
    }

    // The spin button on the hub, in its colour: gold while a spin is available, grey after.
    Item {
        id: spinButton
        objectName: "SpinButton"
        width: Math.max(reward.wheelSize * 0.3, 72)
        height: width
        x: (reward.width - width) / 2
        y: reward.height * (1 - reward.wheelCentreY) - height / 2
        scale: spinArea.pressed ? 0.94 : 1

        Image {
            anchors.fill: parent
            source: "qrc:/assets/wheel/spin.svg"
            sourceSize: Qt.size(width, height)
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: width
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(reward.spinColor, 1.25) }
                GradientStop { position: 1; color: Qt.darker(reward.spinColor, 1.3) }
            }
            border.width: 3
            border.color: Qt.darker(reward.spinColor, 1.6)
        }
        Text {
            anchors.centerIn: parent
            text: qsTr("SPIN")
            font.family: Theme.fontFamily
            font.pixelSize: spinButton.width * 0.24
            font.bold: true
            color: Theme.wheelText
            style: Text.Outline
            styleColor: Qt.darker(reward.spinColor, 2.0)
        }
        MouseArea {
            id: spinArea
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Spin the wheel")
            Accessible.onPressAction: if (AccessGate.Reaches(spinArea)) reward.Spin()
            onClicked: reward.Spin()
        }
    }
}
