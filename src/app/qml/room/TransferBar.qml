import QtQuick
import Velmo

// How far a transfer of the background has come.
Rectangle {
    id: bar

    required property Node node
    readonly property string caption: node.find("Caption").text

    width: 116
    height: Theme.touchTarget
    radius: Theme.controlRadius
    color: Theme.card
    Accessible.role: Accessible.ProgressBar
    Accessible.name: caption

    PlainText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 5 }
        text: bar.caption
        font.pixelSize: Theme.smallFont
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: 9 }
        height: 6
        radius: height / 2
        color: Theme.line

        Rectangle {
            width: parent.width * bar.node.find("Progress").value
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }
}
