import QtQuick
import Velmo

// The layers of the desktop and the phone scene, from the back to the front.
Item {
    // The login covers it, and should not wait for it.
    Loader {
        anchors.fill: parent
        active: !Scene.root.find("LoginPanel").shown
        sourceComponent: Picture { node: Scene.root.find("Background") }
    }

    Panel {
        anchors.fill: parent
        node: Scene.root.find("LongPressArea")
        file: "tracking/LongPressArea.qml"
    }

    Panel {
        anchors.fill: parent
        node: Scene.root.find("PreparationScreen")
        file: "preparation/PreparationScreen.qml"
    }

    Panel {
        anchors.fill: parent
        node: Scene.root.find("CounselingRoom")
        file: "room/RoomScreen.qml"
    }

    Panel {
        anchors.fill: parent
        node: Scene.root.find("PerformancePanel")
        file: "phone/PerformancePanel.qml"
    }

    Panel {
        anchors.fill: parent
        node: Scene.root.find("TrackingPanel")
        file: "tracking/TrackingPanel.qml"
    }

    Panel {
        anchors.fill: parent
        node: Scene.root.find("SettingsPanel")
        file: "settings/SettingsPanel.qml"
    }

    Panel {
        anchors.fill: parent
        node: Scene.root.find("PerformanceSheet")
        file: "phone/PerformanceSheet.qml"
    }

    Panel {
        anchors.fill: parent
        node: Scene.root.find("Dialog")
        file: "MessageBox.qml"
    }

    Panel {
        anchors.fill: parent
        node: Scene.root.find("RestartCover")
        file: "phone/RestartCover.qml"
    }
}
