import QtQuick
import Velmo

// Goes into a rounded background and outlines it.
Rectangle {
    anchors.fill: parent
    anchors.margins: -4
    radius: parent.radius + 4
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
}
