import QtQuick
import QtQuick.Layouts
import Velmo

// One choice of the settings panel, with its name before it.
RowLayout {
    id: row

    required property Node node
    property string caption

    Layout.fillWidth: true
    visible: node.shown
    spacing: Theme.gap

    Caption {
        Layout.preferredWidth: Theme.phone ? 52 : 104
        text: row.caption
    }
    ChoiceBox {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        node: row.node
        caption: row.caption
    }
}
