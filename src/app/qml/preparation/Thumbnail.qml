import QtQuick
import Velmo

BaseButton {
    id: thumbnail

    readonly property Node image: node.find("Image")
    readonly property bool chosen: node.find("Outline").shown

    Accessible.role: Accessible.RadioButton
    Accessible.checked: chosen

    Rectangle {
        anchors { fill: parent; margins: 5 }
        color: Theme.warmSoft
        clip: true

        Picture {
            anchors.centerIn: parent
            width: parent.width * Math.min(thumbnail.image.scaleX, 4)
            height: parent.height * Math.min(thumbnail.image.scaleY, 4)
            node: thumbnail.image
            asynchronous: true
        }
    }

    // A frame in the card's colour rounds the picture's corners.
    Rectangle {
        anchors.fill: parent
        radius: 17
        color: "transparent"
        border.width: 6
        border.color: Theme.card
    }

    Rectangle {
        anchors { fill: parent; margins: 1 }
        visible: thumbnail.chosen || thumbnail.ringed || thumbnail.hovered
        radius: 16
        color: "transparent"
        border.width: 3
        border.color: thumbnail.ringed ? Theme.focusRing : thumbnail.chosen ? Theme.accent : Theme.line
    }

    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom }
        visible: thumbnail.chosen
        width: 22
        height: 22
        radius: 11
        color: Theme.accent

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 14
            color: Theme.textOnAccent
        }
    }
}
