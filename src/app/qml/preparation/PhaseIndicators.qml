import QtQuick
import Velmo

// The steps before the room. A finished one is a button that leads back to it.
Rectangle {
    id: bar

    required property Node node

    width: row.width + (Theme.compact ? 12 : 20)
    height: Theme.touchTarget
    radius: height / 2
    color: Theme.card

    Row {
        id: row
        anchors.centerIn: parent

        Repeater {
            model: bar.node.children

            BaseButton {
                id: step

                readonly property bool current: node.icon === "step-current"

                horizontalPadding: Theme.compact ? 4 : 10

                background: Rectangle {
                    y: 5
                    height: step.height - 10
                    radius: height / 2
                    color: step.enabled && step.hovered ? Theme.accentSoft : "transparent"

                    FocusRing { control: step; anchors.margins: -2 }
                }

                contentItem: Row {
                    spacing: Theme.compact ? 2 : 5

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: step.node.icon
                        size: Theme.compact ? 16 : 20
                        color: step.enabled || step.current ? Theme.accent : Theme.outline
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: step.node.text
                        color: step.current ? Theme.accent : Theme.mutedText
                        font.pixelSize: Theme.smallFont + (Theme.compact ? 0 : 1)
                        font.weight: step.current ? Font.Bold : Font.Normal
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
