import QtQuick
import Velmo

// The far edge of a round table, as seen by somebody who sits at it.
Item {
    id: table

    // How much higher the edge is in the middle than at the sides.
    readonly property int rise: 20

    Canvas {
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            const wood = context.createLinearGradient(0, 0, 0, height)
            wood.addColorStop(0, Theme.table)
            wood.addColorStop(1, Theme.warmSoft)
            context.reset()
            context.moveTo(-2, table.rise)
            context.quadraticCurveTo(width / 2, 4 - table.rise, width + 2, table.rise)
            context.lineTo(width + 2, height + 2)
            context.lineTo(-2, height + 2)
            context.fillStyle = wood
            context.fill()
            context.lineWidth = 3
            context.strokeStyle = Theme.tableEdge
            context.stroke()
        }
    }
}
