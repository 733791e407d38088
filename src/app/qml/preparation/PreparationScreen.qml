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
}
