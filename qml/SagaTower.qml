import QtQuick
import Numerella

// The tower screen: the 36 bricks of one level of one tower on its tiled landscape, the title
// plate with the level stars, the buttons to the previous and next level, and the way back.
SagaTowerController {
    id: tower
    objectName: "SagaTower"
    anchorMin: Qt.point(0, 0)
    anchorMax: Qt.point(1, 1)
    backTiles: [
        "qrc:/assets/saga/jungle.svg",
        "qrc:/assets/saga/ocean.svg",
        "qrc:/assets/saga/mountain.svg",
        "qrc:/assets/saga/desert.svg",
        "qrc:/assets/saga/arctic.svg",
        "qrc:/assets/saga/volcano.svg"
    ]
    prevBtn: prev
    nextBtn: next
    levelStars: [star1, star2, star3, star4, star5]
    towerParent: bricksArea
    brickTemplate: Component { TowerBrick {} }

    readonly property bool landscape: width > height
    // Room kept free along the bottom edge for the banner advert.
    readonly property real bottomRoom: landscape ? 64 : 124

    // Portrait: plate on top, tower below, back button at the bottom. Landscape: tower on the
    // left, plate and buttons on the right.
    readonly property real towerWidth: landscape ? Math.min(width * 0.52, 520) : width
    readonly property real towerHeight: landscape ? height - bottomRoom - 20
                                                  : Math.min(width * 1.15, height - plate.height - bottomRoom - 150)

    Item {
        id: bricksArea
        objectName: "TowerArea"
        x: tower.landscape ? 16 : (tower.width - width) / 2
        y: tower.landscape ? 12 : plate.y + plate.height + (tower.height - tower.bottomRoom - 86 - plate.y - plate.height - height) / 2
        width: tower.towerWidth
        height: tower.towerHeight
    }

    // The right-hand column in landscape, the whole width in portrait.
    Item {
        id: side
        x: tower.landscape ? bricksArea.x + bricksArea.width + 12 : 0
        width: tower.width - x
        height: tower.height
    }

    Item {
        id: plate
        objectName: "TitlePlate"
        anchors.horizontalCenter: side.horizontalCenter
        y: tower.landscape ? 40 : 24
        width: Math.min(side.width - 2 * (Theme.controlHeight + 20), 300)
        height: title.implicitHeight + stars.height + 44

        RoundedBox {
            anchors.fill: parent
            anchors.topMargin: 6
            radius: Theme.panelRadius
            color: Theme.plateShadow
        }
        RoundedBox {
            anchors.fill: parent
            anchors.bottomMargin: 4
            radius: Theme.panelRadius
            color: Theme.plateFace
            borderColor: Theme.plateRim
            borderWidth: 2
        }
        Text {
            id: title
            objectName: "TowerTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: parent.width - 24
            text: tower.nameText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textHeading - 2
            font.bold: true
            lineHeight: 0.92
            color: Theme.textOnBackground
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
        }
        Row {
            id: stars
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: title.bottom
            anchors.topMargin: 8
            spacing: 6
            height: 30
            Repeater {
                model: 5
                Item {
                    required property int index
                    width: 30
                    height: 30
                    // The empty slot under each level's star.
                    SagaStar { anchors.fill: parent; rectDriven: false; hollow: true }
                }
            }
        }
        // The earned stars, over their slots.
        Row {
            anchors.fill: stars
            spacing: stars.spacing
            SagaStar { id: star1; objectName: "LevelStar1"; rectDriven: false; width: 30; height: 30 }
            SagaStar { id: star2; objectName: "LevelStar2"; rectDriven: false; width: 30; height: 30 }
            SagaStar { id: star3; objectName: "LevelStar3"; rectDriven: false; width: 30; height: 30 }
            SagaStar { id: star4; objectName: "LevelStar4"; rectDriven: false; width: 30; height: 30 }
            SagaStar { id: star5; objectName: "LevelStar5"; rectDriven: false; width: 30; height: 30 }
        }
    }

    GameButton {
        id: prev
        objectName: "PrevLevel"
        anchors.right: plate.left
        anchors.rightMargin: 14
        anchors.verticalCenter: plate.verticalCenter
        iconSource: "qrc:/assets/saga/prev.svg"
        Accessible.name: qsTr("Previous level")
        onClicked: tower.PrevLevel()
    }
    GameButton {
        id: next
        objectName: "NextLevel"
        anchors.left: plate.right
        anchors.leftMargin: 14
        anchors.verticalCenter: plate.verticalCenter
        iconSource: "qrc:/assets/saga/next.svg"
        Accessible.name: qsTr("Next level")
        onClicked: tower.NextLevel()
    }

    BarButton {
        objectName: "BackButton"
        anchors.horizontalCenter: side.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: tower.bottomRoom
        text: qsTr("Back")
        onClicked: tower.ExitTower()
    }
}
