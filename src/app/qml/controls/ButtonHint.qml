import QtQuick
import Velmo

// Goes into a button that shows only an icon, and spells its caption out under the pointer or the focus.
Rectangle {
    id: hint

    // For a button at the window's left or top edge.
    property bool fromLeft: false
    property bool below: false
    // For a caption that a touch screen shows too, while the finger rests on the button, such as a warning.
    property bool touched: false

    x: fromLeft ? 0 : (parent.width - width) / 2
    y: below ? parent.height + 8 : -height - 8
    width: caption.width + 20
    height: 28
    radius: 8
    visible: parent.node.usable && (Theme.phone ? touched && parent.down : parent.hovered || parent.ringed)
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
