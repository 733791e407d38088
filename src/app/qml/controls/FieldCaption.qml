import QtQuick
import QtQuick.Layouts
import Velmo

// The line above a control: what it is for and, while the mark's node is shown, that it must be filled in.
RowLayout {
    property alias text: caption.text
    property Node mark: null
    readonly property bool marked: mark?.shown ?? false

    spacing: 4

    PlainText {
        id: caption
        Layout.fillWidth: true
        font.pixelSize: Theme.smallFont + 1
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
    Icon {
        visible: parent.marked
        name: parent.mark?.icon ?? ""
        size: 16
        color: Theme.danger
    }
    PlainText {
        visible: parent.marked
        text: "入力してください"
        color: Theme.danger
        font.pixelSize: Theme.smallFont
    }
}
