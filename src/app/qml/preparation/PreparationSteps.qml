import QtQuick
import Velmo

// The phases after the login: the own avatar on one side, the phase's card on the other.
Item {
    id: steps

    required property Node node
    readonly property real barBottom: Theme.margin + Theme.touchTarget + Theme.gap

    OwnAvatar {
        id: avatar
        y: Theme.upright ? steps.barBottom : Theme.low ? Theme.margin : steps.height * 0.08
        x: ((Theme.upright ? steps.width : cards.x) - width) / 2
        width: Math.max(Theme.upright ? steps.width : cards.x, height)
        height: (Theme.upright ? cards.y + Theme.cardRadius : steps.height) - y

        // A newly picked avatar takes a second to appear.
        Notice {
            anchors.centerIn: parent
            visible: avatar.empty
            text: "アバターを準備しています"
            iconName: "waiting"
        }
    }

    Item {
        id: cards

        readonly property Item current: [avatars, backgrounds, entry].find(panel => panel.visible) ?? null

        x: steps.width - width - (Theme.upright || Theme.compact ? Theme.margin : steps.width * 0.06)
        y: Theme.upright ? steps.height - height - Theme.margin
                         : Math.max(steps.barBottom, (steps.height - height + steps.barBottom / 2) / 2)
        width: Theme.upright ? steps.width - 2 * Theme.margin : Math.max(400, Math.min(steps.width * 0.42, 660))
        height: current?.implicitHeight ?? 0

        Panel {
            id: avatars
            width: parent.width
            node: steps.node.find("AvatarPanel")
            file: "preparation/AvatarPanel.qml"
        }
        Panel {
            id: backgrounds
            width: parent.width
            node: steps.node.find("BackgroundPanel")
            file: "preparation/BackgroundPanel.qml"
        }
        Panel {
            id: entry
            width: parent.width
            node: steps.node.find("EnterRoomPanel")
            file: "preparation/EnterRoomPanel.qml"
        }
    }

    ExpressionBar {
        x: Theme.phone ? Theme.margin : Math.round(avatar.x + (avatar.width - width) / 2)
        y: (Theme.upright ? cards.y : steps.height) - height - Theme.margin
        node: steps.node.find("Expressions")
    }

    // An upright window's top row is the phases'.
    DesktopTrackingPanel {
        x: Theme.margin
        y: Theme.upright ? steps.barBottom : Theme.margin
        node: steps.node.find("DesktopTrackingPanel")
        captioned: steps.width >= 1100 && !Theme.low
    }

    PhaseIndicators {
        x: Theme.upright ? Theme.margin : cards.x + (Theme.compact ? 0 : (cards.width - width) / 2)
        y: Theme.margin
        node: steps.node.find("PhaseIndicators")
    }

    IconButton {
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        node: steps.node.find("OpenSettingButton")
        iconName: "settings"
    }
}
