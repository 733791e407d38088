import QtQuick
import Velmo

// The user as the others see them: a small framed picture of the own avatar before the background.
Item {
    id: preview

    required property Node node
    readonly property int frameWidth: 3

    scale: node.scaleX
    transformOrigin: Item.BottomLeft

    Picture {
        anchors { fill: parent; margins: preview.frameWidth - 1 }
        node: preview.node.find("PreviewBackground")
        radius: frame.radius - anchors.margins
    }

    Item {
        anchors { fill: parent; margins: preview.frameWidth }
        clip: true

        // A phone's camera shows the avatar down to its knees, which would leave the face too small here.
        OwnAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.phone ? -0.03 * height : 0
            width: parent.width * (Theme.phone ? 1.7 : 1)
            height: width
        }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.controlRadius
        color: "transparent"
        border.width: preview.frameWidth
        border.color: Theme.card
    }
}
