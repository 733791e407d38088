import QtQuick
import Velmo

// The buttons that calibrate and restart the desktop's face tracking.
Grid {
    id: panel

    required property Node node
    // A column with captions, in place of a row of icons with hints.
    property bool captioned: false
    property bool hintsBelow: true
    property bool hintsFromLeft: true

    visible: node.shown
    columns: captioned ? 1 : 2
    spacing: 8

    Repeater {
        model: [{ name: "QuickCalibrationButton", icon: "face-frame" },
                { name: "QuickRestartButton", icon: "camera-restart" }]

        Row {
            required property var modelData

            IconButton {
                visible: !panel.captioned
                node: panel.node.find(modelData.name)
                iconName: modelData.icon

                ButtonHint { below: panel.hintsBelow; fromLeft: panel.hintsFromLeft }
            }
            QuietButton {
                visible: panel.captioned
                node: panel.node.find(modelData.name)
                iconName: modelData.icon
            }
        }
    }
}
