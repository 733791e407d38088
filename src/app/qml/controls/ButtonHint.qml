import QtQuick
import Velmo

// Goes into a button that shows only an icon, and spells its caption out under the pointer or the focus.
Rectangle {
    id: hint

    // For a button at the window's left or top edge.
    property bool fromLeft: false
    property bool below: false
    // For a caption that must be read without pointing at the button, such as a warning. It stands a row higher, above
    // the hint of a neighbour in focus.
    property bool always: false

    x: fromLeft ? 0 : (parent.width - width) / 2
    y: below ? parent.height + 8 : -height - 8 - (always ? height + 6 : 0)
    width: caption.width + 20
    height: 28
    radius: 8
    visible: parent.node.usable && (always || !Theme.phone && (parent.hovered || parent.ringed))
    color: Theme.text

    PlainText {
        id: caption
        anchors.centerIn: parent
        text: hint.parent.node.text
        color: Theme.card
        font.pixelSize: Theme.smallFont
        Accessible.ignored: true
    }
}
