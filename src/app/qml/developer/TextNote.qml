import QtQuick
import Velmo

// A node's text on its picture, at its position.
PlainText {
    id: note

    required property Node node

    x: node.x
    y: node.y
    visible: node.shown
    padding: 10
    text: node.text
    font.pixelSize: Theme.smallFont

    Picture {
        z: -1
        anchors.fill: parent
        node: note.node
        radius: 6
    }
}
