import QtQuick
import Velmo

// The look of a node with a modal layer: it veils the window and takes the pointer.
Rectangle {
    id: modal

    required property Node node
    // Optional: the button that Escape and a click on the veil stand for.
    property Node closer: null

    color: Theme.veil
    Keys.onEscapePressed: closer?.click()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: modal.closer?.click()
        onWheel: wheel => wheel.accepted = true
    }
}
