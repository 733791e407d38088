import QtQuick
import Velmo

Item {
    id: screen

    required property Node node

    Panel {
        anchors.fill: parent
        node: screen.node.find("LoginPanel")
        file: "preparation/LoginPanel.qml"
    }

    Panel {
        x: Theme.upright ? (screen.width - width) / 2 : screen.width - width - 2 * Theme.margin
        y: Theme.upright ? screen.height - height - Theme.margin : (screen.height - height + Theme.touchTarget) / 2
        width: Math.min(400, screen.width - 2 * Theme.margin)
        node: screen.node.find("EnterRoomPanel")
        file: "preparation/EnterRoomPanel.qml"
    }
}
