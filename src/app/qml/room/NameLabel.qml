import QtQuick
import Velmo

// Another user's name, with the counselor's badge and a loudspeaker that sounds while that user speaks.
Rectangle {
    id: label

    required property Node node
    required property real maximumWidth
    required property real lineHeight
    property int maximumLines: 1
    readonly property string name: node.find("Name").text
    readonly property Node staff: node.find("StaffIcon")
    readonly property Node voice: node.find("VoiceIndicator")
    readonly property bool speaking: voice.icon !== "voice-silent"
    readonly property bool tight: maximumWidth < (maximumLines > 1 ? 200 : 170)
    readonly property int iconSize: tight ? 14 : 20
    readonly property int padding: tight ? 6 : 12

    width: row.width + 2 * padding
    height: Math.max(lineHeight, row.height + 4)
    radius: lineHeight / 2
    color: Theme.card
    border.width: speaking ? 2 : 1
    border.color: speaking ? Theme.accent : Theme.line
    opacity: name ? 1 : 0

    Behavior on opacity {
        enabled: label.opacity === 0
        NumberAnimation { duration: 200 }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: label.tight ? 2 : 6

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: label.staff.shown
            width: label.iconSize + 2
            height: width
            radius: width / 2
            color: Theme.accent
            Accessible.role: Accessible.Graphic
            Accessible.name: "支援スタッフ"

            Icon {
                anchors.centerIn: parent
                name: label.staff.icon
                color: Theme.textOnAccent
                size: label.iconSize - (label.tight ? 3 : 6)
            }
        }
        PlainText {
            readonly property real otherParts: (label.staff.shown ? 2 : 1) * (label.iconSize + row.spacing + 1)

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, label.maximumWidth - otherParts - 2 * label.padding)
            text: label.name
            elide: Text.ElideRight
            wrapMode: Text.WrapAnywhere
            maximumLineCount: label.maximumLines
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: label.tight ? Theme.smallFont : Math.max(Theme.bodyFont, label.lineHeight - 22)
            font.weight: Font.Bold
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: label.voice.icon
            color: label.speaking ? Theme.accent : Theme.outline
            size: label.iconSize
            Accessible.role: Accessible.Graphic
            Accessible.name: label.speaking ? "話しています" : "話していません"
        }
    }
}
