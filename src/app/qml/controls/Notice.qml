import QtQuick
import Velmo

// A few words that float over the stage, with an icon before them.
Rectangle {
    id: notice

    property alias text: words.text
    property string iconName
    property bool warning: false

    width: row.width + (warning ? 20 : 40)
    height: warning ? 28 : Theme.touchTarget
    radius: height / 2
    color: warning ? Theme.warmSoft : Theme.card
    border.color: warning ? Theme.warm : Theme.line

    Row {
        id: row
        anchors.centerIn: parent
        spacing: notice.warning ? 4 : 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: notice.iconName
            size: notice.warning ? 16 : 20
            color: notice.warning ? Theme.danger : Theme.accent
        }
        PlainText {
            id: words
            font.pixelSize: notice.warning ? Theme.smallFont : Theme.controlFont
        }
    }
}
