import QtQuick
import Velmo

// The buttons beside the own avatar that calibrate and restart the face tracking.
Column {
    id: panel

    required property Node node
    // Without captions, where they would cover the avatar.
    property bool iconsOnly: Theme.windowWidth < 1100 || Theme.low

    visible: node.shown
    spacing: 8

    Repeater {
        model: [{ name: "QuickCalibrationButton", icon: "face-frame" }, { name: "QuickRestartButton", icon: "restart" }]

        Row {
            required property var modelData

            IconButton {
                visible: panel.iconsOnly
                node: panel.node.find(modelData.name)
                iconName: modelData.icon
            }
            TextButton {
                visible: !panel.iconsOnly
                implicitHeight: Theme.touchTarget
                horizontalPadding: 16
                node: panel.node.find(modelData.name)
                iconName: modelData.icon
                primary: false
            }
        }
    }
}
