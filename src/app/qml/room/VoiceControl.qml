import QtQuick
import Velmo

// The mute button. Its microphone fills from below with the user's voice. Without a working microphone it turns grey
// and says so beside it, for then nobody hears the user.
BaseButton {
    id: button

    readonly property Node emptyIcon: node.find("VolumeBackground")
    readonly property bool missing: !!node.find("MicrophoneMissing").icon
    readonly property bool muted: !missing && !emptyIcon.icon

    implicitWidth: Theme.dockButton
    implicitHeight: implicitWidth
    Accessible.checkable: true
    Accessible.checked: muted

    background: Rectangle {
        radius: height / 2
        color: button.missing ? (button.lit ? Theme.line : Theme.disabled)
             : button.muted ? (button.lit ? Theme.dangerPressed : Theme.danger)
                            : (button.lit ? Theme.accentPressed : Theme.accent)
        border.width: button.missing ? 2 : 0
        border.color: Theme.outline

        FocusRing { control: button }
    }

    Item {
        id: meter

        anchors.centerIn: parent
        width: Theme.low ? 24 : 30
        height: width

        Icon {
            name: button.missing ? button.node.icon : button.emptyIcon.icon
            color: button.missing ? Theme.mutedText : Theme.textOnAccent
            size: meter.width
        }

        Item {
            anchors.bottom: parent.bottom
            width: meter.width
            height: Math.round(meter.height * button.node.value)
            clip: true
            visible: !button.missing

            Icon {
                anchors.bottom: parent.bottom
                name: button.node.icon
                color: button.node.color
                size: meter.width
            }
        }
    }
}
