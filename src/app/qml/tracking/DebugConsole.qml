import QtQuick
import Velmo

// A button at the window's edge that unfolds the log's latest lines.
Item {
    id: view

    required property Node node

    Card {
        readonly property Node node: view.node.find("ConsoleSheet")

        anchors { left: parent.left; right: parent.right; top: opener.bottom; topMargin: 8 }
        height: Math.min(view.height - y, 320)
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
        // Below the debug buttons.
        y: 80
        spacing: 8

        QuietButton { node: view.node.find("ConsoleButton") }
        QuietButton { node: view.node.find("ClearConsoleButton") }
    }
}
