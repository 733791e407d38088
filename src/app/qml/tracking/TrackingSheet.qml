import QtQuick
import QtQuick.Layouts
import Velmo

// The phone's tracking settings. They leave the avatar in view, so that their effect can be seen.
Modal {
    id: sheet

    color: "transparent"
    closer: node.find("CloseButton")

    Card {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: Theme.upright ? sheet.width - 2 * Theme.margin : Math.min(sheet.width / 2, 420)
        height: Theme.upright ? Math.round(sheet.height * 0.46) : sheet.height - 2 * Theme.margin
        padding: 16
        Accessible.role: Accessible.Dialog
        Accessible.name: header.title

        ColumnLayout {
            anchors { fill: parent; topMargin: -6 }
            spacing: 0

            SheetHeader {
                id: header
                title: "顔の動きの設定"
                closer: sheet.closer

                DefaultFocus {}
            }
            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true

                TrackingSettings {
                    width: parent.width
                    node: sheet.node
                }
            }
        }
    }
}
