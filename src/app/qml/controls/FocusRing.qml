import QtQuick
import Velmo

// Goes into a control's rounded background and outlines it, for those who use the keyboard.
Rectangle {
    required property Item control

    anchors.fill: parent
    anchors.margins: -4
    visible: control.activeFocus && Scene.keyboardInUse
    radius: parent.radius - anchors.margins
    color: "transparent"
    border.width: 3
    border.color: Theme.focusRing

    // Keeps the ring apart from a dark picture or a dark button.
    Rectangle {
        anchors { fill: parent; margins: parent.border.width - 1 }
        radius: parent.radius - anchors.margins
        color: "transparent"
        border.width: 2
        border.color: Theme.card
    }
}
