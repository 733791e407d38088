import QtQuick
import Velmo

// A button at the window's edge that unfolds the log's latest lines.
Item {
    id: view

    required property Node node

    Card {
        readonly property Node node: view.node.find("ConsoleSheet")

        anchors { left: parent.left; right: parent.right; bottom: opener.top; bottomMargin: 8 }
        height: opener.y - 8
        padding: 12
        visible: node.shown

        Flickable {
            anchors.fill: parent
            contentHeight: lines.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            onContentHeightChanged: if (!moving) contentY = Math.max(contentHeight - height, 0)

            PlainText {
                id: lines
                width: parent.width
                text: view.node.find("ConsoleLines").text
                font.pixelSize: Theme.smallFont
                wrapMode: Text.WrapAnywhere
            }
        }
    }

    Row {
        id: opener
        y: Math.round(parent.height * (Theme.upright ? 0.45 : 0.6))
        spacing: 8

        QuietButton { node: view.node.find("ConsoleButton") }
        QuietButton { node: view.node.find("ClearConsoleButton") }
    }
}
