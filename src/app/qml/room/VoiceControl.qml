import QtQuick
import Velmo

// The mute button. Its microphone fills from below with the user's voice.
BaseButton {
    id: button

    readonly property Node emptyIcon: node.find("VolumeBackground")
    readonly property bool muted: !emptyIcon.icon

    implicitWidth: Theme.dockButton
    implicitHeight: implicitWidth
    Accessible.checkable: true
    Accessible.checked: muted

    background: Rectangle {
        radius: height / 2
        color: button.muted ? (button.lit ? Theme.dangerPressed : Theme.danger)
                            : (button.lit ? Theme.accentPressed : Theme.accent)

        FocusRing { control: button }
    }

    Item {
        id: meter

        anchors.centerIn: parent
        width: Theme.low ? 24 : 30
        height: width

        Icon {
            name: button.emptyIcon.icon
            color: Theme.textOnAccent
            size: meter.width
        }

        Item {
            anchors.bottom: parent.bottom
            width: meter.width
            height: Math.round(meter.height * button.node.value)
            clip: true

            Icon {
                anchors.bottom: parent.bottom
                name: button.node.icon
                color: button.node.color
                size: meter.width
            }
        }
    }
}
