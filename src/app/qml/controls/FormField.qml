import QtQuick
import QtQuick.Layouts
import Velmo

// A field under its caption. While the mark's node is shown, an empty one asks to be filled in.
ColumnLayout {
    id: form

    default property alias content: line.data
    readonly property alias line: line
    required property Node field
    required property string caption
    property Node mark: null

    Layout.bottomMargin: Theme.gap
    spacing: 4

    RowLayout {
        spacing: 4

        Caption {
            Layout.fillWidth: true
            text: form.caption
        }
        Icon {
            visible: line.marked
            name: form.mark?.icon ?? ""
            size: 16
            color: Theme.danger
        }
        SmallText {
            visible: line.marked
            text: "入力してください"
            color: Theme.danger
        }
    }

    LineField {
        id: line
        Layout.fillWidth: true
        node: form.field
        caption: form.caption
        marked: length === 0 && (form.mark?.shown ?? false)
    }
}
