import QtQuick
import QtQuick.Layouts
import Velmo

Modal {
    id: sheet

    closer: node.find("ClosePerformanceButton")

    Card {
        anchors.centerIn: parent
        width: Math.min(sheet.width - 2 * Theme.margin, 400)
        Accessible.role: Accessible.Dialog
        Accessible.name: header.title

        ColumnLayout {
            width: parent.width
            spacing: Theme.gap

            SheetHeader {
                id: header
                title: "画質の設定"
                closer: sheet.closer
            }
            ChoiceBox {
                Layout.fillWidth: true
                node: sheet.node.find("PerformanceDropdown")
                caption: "画質"

                DefaultFocus {}
            }
            Remark { text: "動きがぎこちないときや端末が熱くなるときは、\n「軽量」をお試しください。" }
        }
    }
}
