import QtQuick
import Velmo

// The buttons beside the own avatar that calibrate and restart the face tracking.
Row {
    id: panel

    required property Node node

    visible: node.shown
    spacing: 8

    TextButton {
        implicitHeight: Theme.touchTarget
        node: panel.node.find("QuickCalibrationButton")
        primary: false
    }
    TextButton {
        implicitHeight: Theme.touchTarget
        node: panel.node.find("QuickRestartButton")
        primary: false
    }
}
