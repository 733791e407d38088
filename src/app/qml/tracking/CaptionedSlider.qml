import QtQuick
import QtQuick.Layouts
import Velmo

RowLayout {
    id: row

    required property Node node
    required property string caption

    spacing: Theme.gap

    PlainText {
        Layout.preferredWidth: 140
        text: row.caption
        font.pixelSize: Theme.smallFont + 1
        Accessible.ignored: true
    }
    ValueSlider {
        Layout.fillWidth: true
        node: row.node
        caption: row.caption
    }
}
