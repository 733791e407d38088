import QtQuick
import Velmo

// The button stands next to the tracking panel's.
Item {
    id: panel

    required property Node node
    readonly property int step: Theme.touchTarget + 8
    readonly property bool inRoom: Scene.root.find("CounselingRoom").shown

    IconButton {
        x: panel.inRoom ? Theme.roomToolsX : Theme.upright ? panel.width - Theme.margin - width : Theme.margin
        y: Theme.margin + (panel.inRoom ? 0 : 2 * panel.step)
        node: panel.node.find("PerformanceButton")
        iconName: "gauge"
        visible: !Scene.root.find("LoginPanel").shown
    }
}
