import QtQuick
import Velmo

// One place for each of the others, in the order of their seats. On the desktop a label leaves its place and follows
// its user's head.
Row {
    id: row

    required property Node node
    // The part of the parent that labels keep to.
    required property rect bounds
    // How far apart the others appear.
    required property real pitch
    property int maximumLines: 1

    // The repeater is one of the children too.
    readonly property bool empty: visibleChildren.length <= 1
    readonly property int count: Math.max(visibleChildren.length - 1, 1)
    readonly property int lineHeight: Theme.compact ? 30 : Theme.windowHeight < 900 ? 36 : 42

    Repeater {
        model: row.node.children

        Item {
            id: place

            required property Node node

            visible: node.shown
            width: row.pitch
            height: row.lineHeight

            NameLabel {
                readonly property real middle: Theme.phone ? row.x + place.x + place.width / 2 : node.x
                readonly property real leftEdge:
                    Math.min(Math.max(middle - width / 2, row.bounds.left), row.bounds.right - width)

                x: Math.round(leftEdge) - row.x - place.x
                y: Theme.phone ? 0 : Math.round(Math.max(node.y - height / 2, row.bounds.top)) - row.y
                node: place.node
                lineHeight: row.lineHeight
                maximumLines: row.maximumLines
                maximumWidth: Math.min(row.bounds.width / row.count - 2, row.count > 2 ? row.pitch - 4 : Infinity, 320)
            }
        }
    }
}
