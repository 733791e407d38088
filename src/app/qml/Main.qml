import QtQuick
import Velmo

Item {
    id: window

    readonly property bool counseling: Scene.root.find("GameManager").exists
    readonly property bool developing: Scene.root.name.startsWith("Developer")

    Binding { target: Theme; property: "windowWidth"; value: window.width }
    Binding { target: Theme; property: "windowHeight"; value: window.height }
    Binding { target: Theme; property: "phone"; value: Scene.root.name.includes("Mobile") }
    Binding { target: window.Window.window; property: "color"; value: Theme.page }

    Loader {
        anchors.fill: parent
        focus: true
        source: window.counseling ? "CounselingScene.qml" : window.developing ? "developer/DeveloperScene.qml" : ""
    }

    Loader {
        anchors.fill: parent
        active: Scene.debugElements.length > 0
        source: "DebugOverlay.qml"
    }
}
