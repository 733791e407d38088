import QtQuick
import Velmo

// The layers of the desktop and the phone scene, from the back to the front.
Item {
    component Layer: Panel {
        required property string name

        anchors.fill: parent
        node: Scene.root.find(name)
    }

    // The login covers it, and should not wait for it.
    Loader {
        anchors.fill: parent
        active: !Scene.root.find("LoginPanel").shown
        sourceComponent: Picture { node: Scene.root.find("Background") }
    }

    Layer { name: "LongPressArea"; file: "tracking/LongPressArea.qml" }
    Layer { name: "PreparationScreen"; file: "preparation/PreparationScreen.qml" }
    Layer { name: "CounselingRoom"; file: "room/RoomScreen.qml" }
    Layer { name: "TrackingPanel"; file: "phone/PhoneTools.qml" }
    Layer { name: "TrackingSettings"; file: "tracking/TrackingSheet.qml" }
    Layer { name: "SettingsPanel"; file: "settings/SettingsPanel.qml" }
    Layer { name: "PerformanceSheet"; file: "phone/PerformanceSheet.qml" }
    Layer { name: "Dialog"; file: "MessageBox.qml" }
    Layer { name: "RestartCover"; file: "phone/RestartCover.qml" }
}
