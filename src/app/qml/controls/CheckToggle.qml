import QtQuick
import Velmo

BaseButton {
    id: toggle

    property string caption

    leftPadding: 34
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption
    Accessible.checked: node.isOn

    indicator: Rectangle {
        y: (toggle.height - height) / 2
        width: 24
        height: 24
        radius: 7
        color: toggle.node.isOn ? Theme.accent : Theme.field
        border.width: 1.5
        border.color: toggle.node.isOn || toggle.hovered ? Theme.accent : Theme.outline

        Icon {
            anchors.centerIn: parent
            visible: toggle.node.isOn
            name: "check"
            size: 18
            color: Theme.textOnAccent
        }
        FocusRing { control: toggle }
    }

    contentItem: PlainText {
        text: toggle.caption
        font.pixelSize: Theme.controlFont
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
