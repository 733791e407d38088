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

    PlainText {
        Layout.preferredWidth: Theme.phone ? 52 : 116
        text: row.caption
        font.pixelSize: Theme.smallFont + 1
        font.weight: Font.Bold
    }
    ChoiceBox {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        node: row.node
        caption: row.caption
    }
}
