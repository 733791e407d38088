import QtQuick
import QtQuick.Layouts
import Velmo

Modal {
    id: dialog

    Keys.onEscapePressed: ["NoButton", "OkButton"].forEach(name => node.find(name).click())

    Card {
        anchors.centerIn: parent
        width: Math.min(dialog.width - 2 * Theme.margin, 480)
        Accessible.role: Accessible.Dialog
        Accessible.name: message.text

        ColumnLayout {
            width: parent.width
            spacing: Theme.cardPadding

            PlainText {
                id: message
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap / 2
                text: dialog.node.find("DialogText").text
                font.pixelSize: Theme.upright && Theme.compact ? Theme.captionFont : Theme.bodyFont + 1
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.2
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                TextButton {
                    Layout.preferredWidth: 180
                    node: dialog.node.find("OkButton")
                }
                TextButton {
                    Layout.preferredWidth: 136
                    node: dialog.node.find("NoButton")
                    primary: false
                }
                TextButton {
                    Layout.preferredWidth: 136
                    node: dialog.node.find("YesButton")
                }
            }
        }
    }
}
