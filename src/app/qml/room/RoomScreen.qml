import QtQuick
import Velmo

// The others fill the window, and the own preview and the buttons keep to its edges. The chat takes its room from
// the others: a card at the side, or in an upright window a sheet that rises from below.
Item {
    id: screen

    required property Node node
    readonly property real freeWidth: chat.shown && !Theme.upright ? chat.x : width
    readonly property real cornerLength: Theme.margin + Theme.touchTarget + Theme.gap

    Keys.onEscapePressed: chat.node.find("CloseChatButton").click()

    RoomStage {
        width: screen.freeWidth
        height: chat.shown && Theme.upright ? chat.y + Theme.cardRadius : screen.height
        node: screen.node
        // On an upright phone the tracking's notice hangs below the top row.
        topInset: Theme.margin + Theme.touchTarget + (Theme.phone && Theme.upright ? 32 : 0)
        bottomInset: Math.max(height - dock.topEdge, 0)
        previewInset: Math.max(height - preview.y, 0)
    }

    Panel {
        id: chat

        // A phone on its side has no height to spare, so there the card stands beside the settings button.
        readonly property real rightGap: Theme.upright ? 0 : Theme.phone ? screen.cornerLength : Theme.margin

        x: screen.width - width - rightGap
        y: Theme.upright ? Math.round(screen.height * 0.4) : Theme.phone ? Theme.margin : screen.cornerLength
        width: Theme.upright ? screen.width : Theme.compact ? 300 : Math.max(320, Math.min(screen.width * 0.26, 380))
        height: screen.height - y + (Theme.upright ? Theme.cardRadius : -Theme.margin)
        node: screen.node.find("ChatPanel")
        file: "chat/ChatPanel.qml"
        onLoaded: item.bottomInset = Qt.binding(() => Theme.upright ? y + height - Math.min(preview.y, dock.topEdge) : 0)
    }

    OwnPreview {
        id: preview
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        width: !Theme.compact ? Math.min(Math.round(screen.height * 0.2), 200)
             : Theme.upright && chat.shown ? buttons.height : 96
        height: width
        node: screen.node.find("OwnPreview")
    }

    // Above the preview of a low window they would cover a neighbour's face.
    DesktopTrackingPanel {
        x: Theme.compact ? settings.x - width - spacing : preview.x
        y: Theme.compact ? settings.y : preview.y - height - spacing
        node: screen.node.find("DesktopTrackingPanel")
        hintsBelow: Theme.compact
        hintsFromLeft: !Theme.compact
    }

    // The buttons keep to the bottom. The expressions go beside them, or above them where the window is too narrow.
    Item {
        id: dock

        readonly property real leftEnd: preview.x + preview.width + Theme.gap
        readonly property real rightEnd: screen.freeWidth - Theme.gap
        readonly property real expressionsWidth: expressions.visible ? expressions.width : 0
        readonly property bool stacked: expressionsWidth + Theme.gap + buttons.width > rightEnd - leftEnd
        readonly property real lineWidth: stacked ? Math.max(expressionsWidth, buttons.width)
                                                  : expressionsWidth + Theme.gap + buttons.width
        // It gives way to the chat only where it must, so that the buttons stay under the pointer.
        readonly property real lineX:
            Math.max(Math.min(Math.round((screen.width - lineWidth) / 2), rightEnd - lineWidth), leftEnd)
        // Room between the rows for the buttons' hints, which stand 36 px high above them.
        readonly property int rowGap: 40
        readonly property real topEdge: expressions.visible ? Math.min(buttons.y, expressions.y) : buttons.y

        anchors.fill: parent

        ExpressionBar {
            id: expressions
            x: dock.stacked ? Math.round(dock.lineX + (dock.lineWidth - width) / 2) : dock.lineX
            y: dock.stacked ? buttons.y - height - dock.rowGap : buttons.y + (buttons.height - height) / 2
            node: screen.node.find("Expressions")
            toggleSize: Theme.dockButton
        }

        Row {
            id: buttons
            x: dock.stacked ? Math.round(dock.lineX + (dock.lineWidth - width) / 2) : dock.lineX + dock.lineWidth - width
            y: screen.height - height - Theme.margin
            spacing: Theme.gap

            VoiceControl {
                node: screen.node.find("MuteButton")

                ButtonHint { touched: true }
            }
            ChatButton {
                node: screen.node.find("ChatButton")
                open: chat.shown

                DefaultFocus {}
            }
        }
    }

    QuietButton {
        anchors { top: parent.top; left: parent.left; margins: Theme.margin }
        node: screen.node.find("LeaveButton")
        iconName: "door"
    }

    IconButton {
        id: settings
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        node: screen.node.find("RoomSettingButton")
        iconName: "settings"
    }
}
