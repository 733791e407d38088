import QtQuick
import Velmo

// Pages of five thumbnails. The picker turns the pages itself, so a drag has no momentum.
ScrollArea {
    id: area

    readonly property int cell: Math.floor(width / 5)

    implicitHeight: cell
    horizontal: true
    contentWidth: pages.width
    maximumFlickVelocity: 0

    Row {
        id: pages

        Repeater {
            model: area.node.find("Pages").children

            Row {
                required property Node node
                width: area.width

                Repeater {
                    model: node.children

                    Thumbnail {
                        width: area.cell
                        height: area.cell
                    }
                }
            }
        }
    }
}
