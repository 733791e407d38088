import QtQuick
import Velmo

// A round button. Its node's caption is its accessible name.
BaseButton {
    id: button

    property string iconName
    property color fill: Theme.card
    property color pressedFill: Theme.accentSoft
    property color ink: Theme.accent

    background: Rectangle {
        radius: height / 2
        color: !button.enabled ? Theme.disabled : button.lit ? button.pressedFill : button.fill
        border.width: Qt.colorEqual(button.fill, Theme.card) ? 1 : 0
        border.color: Theme.line

        FocusRing { control: button }
    }

    Icon {
        anchors.centerIn: parent
        name: button.iconName
        color: button.enabled ? button.ink : Theme.outline
    }
}
