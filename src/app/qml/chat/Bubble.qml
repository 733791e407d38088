import QtQuick
import Velmo

// One line of the chat: the sender's name, the text, and below a private line its recipient.
Column {
    id: bubble

    required property Node node
    readonly property Node mark: node.find("PrivateMark")
    readonly property bool mine: node.icon === "tail-right"
    readonly property color fill: mark.shown ? Theme.warmSoft : mine ? Theme.accentSoft : Theme.disabled
    readonly property int inset: 6
    readonly property real widest: width - 2 * inset

    function placeOf(item) { return mine ? width - inset - item.width : inset }

    spacing: 2

    SmallText {
        x: bubble.placeOf(this)
        width: Math.min(implicitWidth, bubble.widest)
        text: bubble.node.find("Sender").text
        elide: Text.ElideRight
    }

    Rectangle {
        x: bubble.placeOf(this)
        width: Math.ceil(message.contentWidth) + 2 * message.x
        height: message.height + 2 * message.y
        radius: 14
        color: bubble.fill

        Icon {
            x: bubble.mine ? parent.width - width + bubble.inset : -bubble.inset
            name: bubble.node.icon
            color: bubble.fill
            size: 18
        }
        PlainText {
            id: message
            x: 12
            y: 7
            width: bubble.widest - 2 * x
            text: bubble.node.find("Message").text
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WrapAnywhere
        }
    }

    Row {
        x: bubble.placeOf(this)
        visible: bubble.mark.shown
        spacing: 3

        Icon {
            id: lock
            anchors.verticalCenter: parent.verticalCenter
            name: "lock"
            color: Theme.mutedText
            size: 14
        }
        SmallText {
            width: Math.min(implicitWidth, bubble.widest - lock.width - parent.spacing)
            text: bubble.mark.text
            elide: Text.ElideMiddle
        }
    }
}
