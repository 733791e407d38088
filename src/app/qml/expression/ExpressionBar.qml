import QtQuick
import Velmo

// The expression buttons in a row. On a phone the row opens above a button, which is all this item takes up.
Item {
    id: bar

    required property Node node
    property int toggleSize: Theme.touchTarget
    readonly property Node toggle: node.find("ExpressionToggle")
    readonly property Node panel: node.find("ExpressionPanel")

    implicitWidth: toggle.exists ? toggleSize : faces.width
    implicitHeight: toggle.exists ? toggleSize : faces.height
    visible: node.shown

    IconButton {
        anchors.fill: parent
        node: bar.toggle
        iconName: bar.panel.shown ? "close" : "face-fun"
    }

    Rectangle {
        id: faces
        y: bar.toggle.exists ? -height - 8 : 0
        width: row.width + 8
        height: row.height + 8
        radius: height / 2
        visible: bar.panel.shown
        color: Theme.card
        border.color: Theme.line

        Row {
            id: row
            anchors.centerIn: parent

            Repeater {
                model: bar.panel.children

                BaseButton {
                    id: face

                    background: Rectangle {
                        radius: height / 2
                        color: face.lit ? Theme.warmSoft : "transparent"

                        FocusRing { control: face; anchors.margins: -1 }
                    }

                    Icon {
                        anchors.centerIn: parent
                        name: face.node.icon
                        size: 32
                    }
                    ButtonHint {}
                }
            }
        }
    }
}
