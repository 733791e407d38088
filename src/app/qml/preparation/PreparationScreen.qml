import QtQuick
import Velmo

Item {
    id: screen

    required property Node node
    readonly property Node login: node.find("LoginPanel")

    Loader {
        anchors.fill: parent
        active: screen.node.shown && !screen.login.shown
        onActiveChanged: if (active) setSource("PreparationSteps.qml", { node: screen.node })
    }

    Panel {
        anchors.fill: parent
        node: screen.login
        file: "preparation/LoginPanel.qml"
    }
}
