import QtQuick
import QtQuick.Layouts
import Velmo

Card {
    id: panel

    required property Node node
    // How far the screen's buttons reach into the panel from below.
    property real bottomInset: 0
    readonly property Node toggle: node.find("PrivateToggle")
    readonly property Node dropdown: node.find("SendTargetDropdown")
    readonly property Node recipientLeft: node.find("RecipientLeft")
    readonly property Node sendRefused: node.find("SendRefused")
    readonly property bool whispering: toggle.shown ? toggle.isOn : dropdown.value > 0

    padding: Theme.compact ? 12 : 16
    Accessible.role: Accessible.Pane
    Accessible.name: header.title

    // The keys that the focused control has no use for turn the history's pages.
    Keys.onUpPressed: bubbles.scrollBy(-Theme.touchTarget)
    Keys.onDownPressed: bubbles.scrollBy(Theme.touchTarget)
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown
        if (event.accepted)
            bubbles.scrollBy(bubbles.height * (event.key === Qt.Key_PageUp ? -0.8 : 0.8))
    }

    ColumnLayout {
        anchors { fill: parent; topMargin: -panel.padding / 2; bottomMargin: panel.bottomInset }
        spacing: Theme.low ? 4 : 8

        SheetHeader {
            id: header
            Layout.leftMargin: 6
            title: "チャット"
            closer: panel.node.find("CloseChatButton")
        }

        BubbleList {
            id: bubbles
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: -8
            node: panel.node.find("Bubbles")
        }

        Divider { Layout.bottomMargin: panel.dropdown.shown ? 4 : -4 }

        CheckToggle {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.bottomMargin: -4
            node: panel.toggle
            caption: "支援スタッフのみに送信する"
        }
        ChoiceBox {
            Layout.fillWidth: true
            node: panel.dropdown
            caption: "送信先"
        }
        Remark {
            Layout.leftMargin: 6
            visible: panel.recipientLeft.shown
            text: panel.recipientLeft.text
            color: Theme.danger
            Accessible.role: Accessible.AlertMessage
        }
        Remark {
            Layout.leftMargin: 6
            visible: panel.sendRefused.shown
            text: panel.sendRefused.text
            Accessible.role: Accessible.AlertMessage
        }

        RowLayout {
            spacing: 8

            LineField {
                Layout.fillWidth: true
                implicitHeight: Theme.touchTarget
                leftPadding: panel.whispering ? 36 : 14
                node: panel.node.find("ChatField")
                caption: "メッセージ"
                hint: "メッセージを入力"

                Icon {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: panel.whispering
                    name: "lock"
                    color: Theme.accent
                    size: 18
                }
            }
            IconButton {
                node: panel.node.find("SendChatButton")
                iconName: "send"
                fill: Theme.accent
                pressedFill: Theme.accentPressed
                ink: Theme.textOnAccent
            }
        }
    }
}
