import QtQuick
import QtQuick.Layouts
import Velmo

RowLayout {
    id: header

    default property alias content: button.data
    property alias title: heading.text
    required property Node closer

    Heading {
        id: heading
        Layout.fillWidth: true
    }
    IconButton {
        id: button
        Layout.rightMargin: -6
        node: header.closer
        iconName: "close"
        fill: "transparent"
        ink: Theme.mutedText
    }
}
