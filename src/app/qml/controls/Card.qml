import QtQuick
import Velmo

// A soft sheet that is as high as its first child and takes the clicks that miss its controls.
Rectangle {
    id: card

    default property alias content: inner.data
    property int padding: Theme.cardPadding

    implicitWidth: (inner.children[0]?.implicitWidth ?? 0) + 2 * padding
    implicitHeight: (inner.children[0]?.implicitHeight ?? 0) + 2 * padding
    radius: Theme.cardRadius
    color: Theme.card

    Repeater {
        model: 3

        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.margins: -2 * (index + 1)
            anchors.topMargin: -index - 1
            z: -1
            radius: card.radius + 2 * (index + 1)
            color: "transparent"
            border.width: 2 * (index + 1) + 1
            border.color: Qt.alpha(Theme.shadow, 0.03)
        }
    }

    MouseArea { anchors.fill: parent }

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
