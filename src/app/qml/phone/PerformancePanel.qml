import QtQuick
import Velmo

// The button stands next to the tracking panel's.
Item {
    id: panel

    required property Node node
    readonly property int step: Theme.touchTarget + 8

    IconButton {
        x: Theme.upright ? panel.width - Theme.margin - width : Theme.margin
        y: Theme.margin + (Theme.upright ? 2 : 1) * panel.step
        node: panel.node.find("PerformanceButton")
        iconName: "gauge"
        visible: !Scene.root.find("LoginPanel").shown
    }
}
