import QtQuick
import Velmo

// A developer's scene: what its main camera sees, and its note. The controls are DebugOverlay's.
Rectangle {
    color: Theme.stage

    CameraItem {
        id: view
        anchors.fill: parent
    }

    TextNote { node: Scene.root.find("Note") }

    Connections {
        target: Scene
        function onStepped() { view.showMainCamera(Scene.root) }
    }
}
