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

    OwnAvatar {
        anchors { fill: parent; margins: preview.frameWidth }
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
