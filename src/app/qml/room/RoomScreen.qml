import QtQuick
import Velmo

// The others fill the window. The own preview and the buttons keep to its edges.
Item {
    id: screen

    required property Node node
    readonly property real freeWidth: width

    RoomStage {
        width: screen.freeWidth
        height: screen.height
        node: screen.node
        topInset: Theme.margin + Theme.touchTarget
        bottomInset: Math.max(height - dock.y, 0)
    }

    OwnPreview {
        id: preview
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        width: Theme.compact ? 96 : Math.min(Math.round(screen.height * 0.2), 200)
        height: width
        node: screen.node.find("OwnPreview")
    }

    Row {
        anchors { left: preview.left; bottom: preview.top; bottomMargin: 8 }
        spacing: 8

        IconButton {
            node: screen.node.find("QuickCalibrationButton")
            iconName: "face-frame"

            ButtonHint { fromLeft: true }
        }
        IconButton {
            node: screen.node.find("QuickRestartButton")
            iconName: "camera-restart"

            ButtonHint { fromLeft: true }
        }
    }

    Row {
        id: dock
        x: Math.max(Math.round((screen.freeWidth - width) / 2), preview.x + preview.width + Theme.gap)
        y: screen.height - height - Theme.margin
        spacing: Theme.gap

        ExpressionBar {
            anchors.verticalCenter: parent.verticalCenter
            node: screen.node.find("Expressions")
        }
        VoiceControl {
            anchors.verticalCenter: parent.verticalCenter
            node: screen.node.find("MuteButton")

            ButtonHint {}
        }
    }

    TextButton {
        anchors { top: parent.top; left: parent.left; margins: Theme.margin }
        implicitHeight: Theme.touchTarget
        horizontalPadding: 16
        node: screen.node.find("LeaveButton")
        iconName: "door"
        primary: false
    }

    IconButton {
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        node: screen.node.find("RoomSettingButton")
        iconName: "settings"
    }
}
