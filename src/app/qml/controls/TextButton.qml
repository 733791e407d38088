import QtQuick
import Velmo

BaseButton {
    id: button

    property bool primary: true
    property string iconName
    readonly property color ink: !enabled ? Theme.mutedText : primary ? Theme.textOnAccent : Theme.accent

    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.compact ? 16 : 24

    background: Rectangle {
        radius: height / 2
        color: !button.enabled ? Theme.disabled
             : button.primary ? (button.lit ? Theme.accentPressed : Theme.accent)
             : button.lit ? Theme.accentSoft : Theme.card
        border.width: button.primary || !button.enabled ? 0 : 1.5
        border.color: Theme.accent

        FocusRing { control: button }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                name: button.iconName
                size: 20
                color: button.ink
            }
            PlainText {
                text: button.node.text
                color: button.ink
                font.weight: Font.Bold
                Accessible.ignored: true
            }
        }
    }
}
