import QtQuick
import Velmo

// Lies behind the screens, so it gets every press that no control takes.
MouseArea {
    required property Node node

    onPressedChanged: node.setPressed(pressed)
}
