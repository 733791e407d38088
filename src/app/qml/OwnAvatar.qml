import QtQuick
import Velmo

// The user's own avatar, as in a mirror.
CameraItem {
    id: view

    readonly property Node camera: Scene.root.find("MyAvatarCamera")

    Accessible.role: Accessible.Graphic
    Accessible.name: "あなたのアバター"

    Connections {
        target: Scene
        function onStepped() { view.showCameraOf(view.camera) }
    }
}
