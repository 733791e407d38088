import QtQuick
import Velmo

// Opens and closes the chat, and wears a dot while there are lines to read.
IconButton {
    id: button

    property bool open: false
    readonly property bool unread: node.find("UnreadBadge").shown

    implicitWidth: Theme.dockButton
    implicitHeight: implicitWidth
    iconName: "chat"
    fill: open ? Theme.accentSoft : Theme.card
    Accessible.checkable: true
    Accessible.checked: open
    Accessible.description: unread ? "未読のメッセージがあります" : ""

    Rectangle {
        anchors { top: parent.top; right: parent.right; margins: -1 }
        width: 18
        height: 18
        radius: 9
        visible: button.unread
        color: Theme.focusRing
        border.width: 2
        border.color: Theme.card
    }

    ButtonHint {}
}
