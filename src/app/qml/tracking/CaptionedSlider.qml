import QtQuick
import QtQuick.Layouts
import Velmo

RowLayout {
    id: row

    required property Node node
    required property string caption

    spacing: Theme.gap

    Caption {
        Layout.preferredWidth: 140
        text: row.caption
    }
    ValueSlider {
        Layout.fillWidth: true
        node: row.node
        caption: row.caption
    }
}
