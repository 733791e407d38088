import QtQuick
import Velmo

// The other people in the room. The screen keeps this item clear of the chat panel.
Item {
    id: stage

    // The room screen's.
    required property Node node
    // How far the screen's buttons reach into this item from above and from below, and its preview from below.
    property real topInset: 0
    property real bottomInset: 0
    property real previewInset: 0

    readonly property int others: labels.count
    // A phone's picture is 16:9 and cannot fill an upright screen, so there the others sit behind a table.
    readonly property bool hasTable: Theme.upright
    readonly property real tableTop:
        Math.round(Math.min(height - Math.max(previewInset, Theme.cardRadius) - 64, Theme.windowHeight * 0.66))
    // The desktop has its labels there.
    readonly property real aboveHeads: Theme.phone ? 4 : labels.lineHeight + 8

    clip: true

    CameraItem {
        id: picture

        // Few people fill only the middle of the picture, which is then shown larger and loses its empty sides.
        readonly property real tableHeight:
            Math.min(stage.tableTop + table.rise, stage.width * (stage.others === 1 ? 1.2 : 0.62))
        readonly property real safeTop: Math.max(stage.topInset + stage.aboveHeads, y + 4)
        readonly property real safeBottom: stage.hasTable ? y + height : stage.height - stage.bottomInset / 2

        x: Math.round((stage.width - width) / 2)
        y: (stage.hasTable ? stage.tableTop + table.rise : stage.height) - height
        width: Theme.phone ? Math.round(height * 16 / 9) : stage.width
        height: stage.hasTable ? Math.round(tableHeight)
                               : Math.max(stage.height, Theme.phone ? Math.round(stage.width * 9 / 16) : 0)
        safeArea: Qt.rect(-x, safeTop - y, stage.width, safeBottom - safeTop)
        Accessible.role: Accessible.Graphic
        Accessible.name: "ほかの参加者のアバター"

        Connections {
            target: Scene
            function onStepped() { picture.showMainCamera(stage.node) }
        }
    }

    RoomTable {
        id: table
        visible: stage.hasTable
        y: stage.tableTop
        width: stage.width
        height: stage.height - y
    }

    NameLabels {
        id: labels

        readonly property real freeHeight: stage.hasTable ? Infinity : stage.height - stage.topInset - stage.bottomInset
        // On a phone on its side they lie just above the buttons, where there is room for them beside the preview.
        readonly property bool besidePreview: Theme.phone && !stage.hasTable && (count === 1 || stage.width > 700)
        readonly property real leftGap: besidePreview ? stage.previewInset + 8 : 3

        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.hasTable ? stage.tableTop + table.rise
                          : stage.height - (besidePreview ? stage.bottomInset : stage.previewInset) - lineHeight - 6
        node: stage.node.find("NameLabels")
        bounds: Qt.rect(leftGap, stage.topInset + 4, stage.width - leftGap - 3, stage.height)
        pitch: count === 2 ? Math.min(stage.width * 0.65, freeHeight * 1.55)
                           : Math.min(stage.width / 3, freeHeight * 0.9)
        maximumLines: Theme.phone && stage.hasTable ? 2 : 1
    }

    Notice {
        x: Math.round((stage.width - width) / 2)
        y: Math.round(((stage.hasTable ? stage.tableTop + stage.topInset : stage.height) - height) / 2)
        visible: picture.empty && labels.empty
        text: "ほかの参加者を待っています"
        iconName: "waiting"
    }

    // The top row of a phone or of an upright window has no room for them.
    Row {
        readonly property bool belowTopRow: Theme.phone || Theme.upright

        x: Math.max(Math.round((stage.width - width) / 2), belowTopRow ? 0 : Theme.roomToolsX)
        y: belowTopRow ? stage.topInset + spacing : Theme.margin
        spacing: 4

        Repeater {
            model: stage.node.find("TransferBars").children

            TransferBar {}
        }
    }
}
