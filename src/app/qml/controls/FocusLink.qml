import QtQuick
import Velmo

// Keeps its parent's keyboard focus and its node's selection in step. A control that a modal layer covers gives up
// the focus.
Item {
    id: link

    required property Node node
    readonly property bool usable: node.usable
    readonly property bool focused: parent.activeFocus

    onFocusedChanged: node.setFocused(focused)
    onUsableChanged: {
        if (!usable)
            parent.focus = false
        parent.activeFocusOnTab = usable
    }
    Component.onCompleted: {
        parent.activeFocusOnTab = usable
        if (node.selected)
            parent.forceActiveFocus()
    }

    Connections {
        target: link.node
        function onFocusRequested() { Qt.callLater(() => link.parent.forceActiveFocus()) }
    }
}
