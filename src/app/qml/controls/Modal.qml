import QtQuick
import Velmo

// The look of a node with a modal layer: it veils the window and takes the pointer.
Rectangle {
    required property Node node

    color: Theme.veil

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
