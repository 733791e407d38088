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

    readonly property Node labels: node.find("NameLabels")
    // The repeater is one of the row's children too.
    readonly property int others: Math.max(seats.visibleChildren.length - 1, 1)
    readonly property int labelHeight: Theme.compact ? 30 : 36
    // A phone's picture is 16:9 and cannot fill an upright screen, so there the others sit behind a table.
    readonly property bool hasTable: Theme.upright
    readonly property real tableTop: Math.min(height - Math.max(previewInset, Theme.cardRadius) - 62, Theme.windowHeight * 0.62)
    readonly property real seatWidth: Math.min(width / others, hasTable ? width : (height - topInset - bottomInset) * 0.95)
    // The desktop has its labels there. An upright phone has one button, and a second above those who sit at the side.
    readonly property real aboveHeads: !Theme.phone ? labelHeight + 8
                                     : !hasTable ? 4 : (others === 1 ? 1 : 2) * Theme.touchTarget + 4

    clip: true

    CameraItem {
        id: picture

        // Few people fill only the middle of the picture, which is then shown larger and loses its empty sides.
        readonly property real tableHeight: Math.min(stage.tableTop + table.rise, stage.width * (stage.others === 1 ? 1.2 : 0.62))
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

    Row {
        id: seats
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.hasTable ? stage.tableTop + table.rise - 2 : stage.height - stage.previewInset - height - 6

        Repeater {
            model: stage.labels.children

            Item {
                id: seat

                required property Node node

                visible: node.shown
                width: stage.seatWidth
                height: stage.labelHeight

                NameLabel {
                    // On the desktop a label leaves its place in the row and follows its user's head.
                    readonly property real overHead: Math.min(Math.max(node.x - width / 2, 8), stage.width - width - 8)

                    x: Math.round(Theme.phone ? (seat.width - width) / 2 : overHead - seats.x - seat.x)
                    y: Theme.phone ? 0 : Math.round(Math.max(node.y - height / 2, stage.topInset + 4) - seats.y)
                    lineHeight: seat.height
                    maximumLines: Theme.phone && stage.hasTable ? 2 : 1
                    node: seat.node
                    maximumWidth: Math.min(seat.width - 8, 280)
                }
            }
        }
    }

    Grid {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.margin }
        columns: Math.max(Math.floor((stage.width - 240) / 148), 1)
        spacing: 8

        Repeater {
            model: stage.node.find("TransferBars").children

            TransferBar {}
        }
    }
}
