import QtQuick
import Velmo

// The phone's tracking controls. The settings leave the avatar in view, so that their effect can be seen.
Item {
    id: panel

    required property Node node
    readonly property bool avatarInView: !Scene.root.find("LoginPanel").shown
    readonly property bool inRoom: Scene.root.find("CounselingRoom").shown

    IconButton {
        id: opener
        // Below the screens' top row, on the side that their cards leave free.
        x: panel.inRoom ? Theme.roomToolsX + width + 8 : Theme.upright ? panel.width - Theme.margin - width : Theme.margin
        y: Theme.margin + (panel.inRoom ? 0 : Theme.touchTarget + 8)
        node: panel.node.find("TrackingButton")
        iconName: "face-frame"
        visible: panel.avatarInView
    }

    Rectangle {
        id: marker

        readonly property Node node: panel.node.find("NoFaceMarker")
        readonly property bool below: panel.inRoom && Theme.upright

        x: below ? opener.x + (opener.width - width) / 2
         : Theme.upright ? opener.x - width - 8 : opener.x + opener.width + 8
        y: opener.y + (below ? opener.height + 4 : (opener.height - height) / 2)
        width: notice.width + 20
        height: 28
        radius: height / 2
        color: Theme.warmSoft
        border.color: Theme.warm
        visible: node.shown && panel.avatarInView

        Row {
            id: notice
            anchors.centerIn: parent
            spacing: 4

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "alert"; size: 16; color: Theme.danger }
            PlainText { text: marker.node.text; font.pixelSize: Theme.smallFont }
        }
    }

    Panel {
        anchors { fill: parent; margins: Theme.margin }
        node: panel.node.find("DebugConsole")
        file: "tracking/DebugConsole.qml"
    }

    MouseArea {
        anchors.fill: parent
        visible: settings.shown

        onClicked: settings.node.find("CloseButton").click()
    }

    Panel {
        id: settings
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: Theme.upright ? panel.width - 2 * Theme.margin : Math.min(panel.width / 2, 400)
        height: Theme.upright ? Math.round(panel.height * 0.46) : panel.height - 2 * Theme.margin
        node: panel.node.find("TrackingSettings")
        file: "tracking/TrackingSettings.qml"
    }
}
