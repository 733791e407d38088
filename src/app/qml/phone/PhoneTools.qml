import QtQuick
import Velmo

// The buttons that only a phone has, and the tracking's warning.
Item {
    id: tools

    required property Node node
    readonly property bool inRoom: Scene.root.find("CounselingRoom").shown

    // In the room they follow the leave button along the top, where they cover nobody's face. Before, they hang
    // below the top row on the side that the cards leave free.
    Grid {
        id: buttons
        x: tools.inRoom ? Theme.roomToolsX : Theme.upright ? tools.width - Theme.margin - width : Theme.margin
        y: Theme.margin + (Theme.upright && !tools.inRoom ? Theme.touchTarget + spacing : 0)
        visible: !Scene.root.find("LoginPanel").shown
        columns: Theme.upright && !tools.inRoom ? 1 : 2
        spacing: 8

        IconButton { node: Scene.root.find("PerformanceButton"); iconName: "gauge" }
        IconButton { node: tools.node.find("TrackingButton"); iconName: "face-frame" }
    }

    Notice {
        readonly property Node node: tools.node.find("NoFaceMarker")

        x: Theme.upright ? Math.round((tools.width - width) / 2) : buttons.x + buttons.width + 8
        y: Theme.margin + (Theme.upright ? Theme.touchTarget + 6 : (Theme.touchTarget - height) / 2)
        visible: node.shown && buttons.visible
        text: node.text
        iconName: "alert"
        warning: true
    }

    Panel {
        anchors { fill: parent; margins: Theme.margin }
        node: tools.node.find("DebugConsole")
        file: "tracking/DebugConsole.qml"
    }
}
