import QtQuick
import QtQuick.Layouts
import Velmo

Modal {
    id: sheet

    Keys.onEscapePressed: close.node.click()

    Card {
        anchors.centerIn: parent
        width: Math.min(sheet.width - 2 * Theme.margin, 400)
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        ColumnLayout {
            width: parent.width
            spacing: Theme.gap

            RowLayout {
                Heading { id: title; Layout.fillWidth: true; text: "画質の設定" }
                IconButton { id: close; node: sheet.node.find("ClosePerformanceButton"); iconName: "close" }
            }
            ChoiceBox {
                Layout.fillWidth: true
                node: sheet.node.find("PerformanceDropdown")
                caption: "画質"
            }
            SettingHint { text: "動きがぎこちないときや端末が熱くなるときは、「軽量」をお試しください。" }
        }
    }
}
