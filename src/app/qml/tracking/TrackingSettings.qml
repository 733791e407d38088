import QtQuick
import QtQuick.Layouts
import Velmo

Card {
    id: card

    required property Node node

    component Action: TextButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Theme.touchTarget
        horizontalPadding: 4
        primary: false
    }

    padding: 16

    RowLayout {
        id: header
        width: parent.width

        Heading { Layout.fillWidth: true; text: "顔の動きの設定" }
        IconButton { node: card.node.find("CloseButton"); iconName: "close" }
    }

    Flickable {
        id: scroller

        // Brings the control that has the keyboard focus into view.
        function reveal(item) {
            for (let owner = item; owner !== column; owner = owner.parent) {
                if (!owner)
                    return
            }
            const top = item.mapToItem(column, 0, 0).y
            contentY = Math.min(Math.max(contentY, top + item.height + 2 * column.y - height), top)
        }

        readonly property Item focused: Window.activeFocusItem

        anchors { fill: parent; topMargin: header.height + 4; leftMargin: -column.x; rightMargin: -column.x }
        contentHeight: column.height + 2 * column.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        onFocusedChanged: reveal(focused)

        // Inset, to leave room for the focus rings.
        ColumnLayout {
            id: column
            x: 4
            y: 4
            width: scroller.width - 2 * x
            spacing: 8

            RowLayout {
                spacing: Theme.gap

                Rectangle {
                    implicitWidth: 96
                    implicitHeight: 96
                    radius: Theme.controlRadius
                    color: Theme.accentSoft
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "カメラの映像（相手には送られません）"

                    Icon { anchors.centerIn: parent; name: "face-frame"; size: 40; color: Theme.accent }
                    Picture {
                        anchors.fill: parent
                        node: card.node.find("CameraPreview")
                        radius: parent.radius
                        rotation: node.rotation
                        mirror: true
                    }
                }
                GridLayout {
                    columns: 2
                    columnSpacing: 8
                    rowSpacing: 8

                    Action { Layout.columnSpan: 2; node: card.node.find("CalibrationButton"); primary: true }
                    Action { Layout.preferredWidth: 4; node: card.node.find("MirrorButton") }
                    Action { Layout.preferredWidth: 5; node: card.node.find("RestartCameraButton") }
                }
            }

            RowLayout {
                PlainText {
                    Layout.fillWidth: true
                    text: "カメラの映像は\n相手には送られません"
                    color: Theme.mutedText
                    font.pixelSize: Theme.smallFont
                }
                PlainText {
                    readonly property Node node: card.node.find("FaceDistance")
                    text: node.text
                    color: Theme.mutedText
                    font.pixelSize: Theme.smallFont
                    horizontalAlignment: Text.AlignRight
                }
            }

            ColumnLayout {
                spacing: 0

                CaptionedSlider { node: card.node.find("MovementSlider"); caption: "頭の動きの大きさ" }
                CaptionedSlider { node: card.node.find("SmoothSlider"); caption: "頭のなめらかさ" }
                CaptionedSlider { node: card.node.find("EyeSmoothSlider"); caption: "まばたきのなめらかさ" }
                CaptionedSlider { node: card.node.find("EyeOpenSlider"); caption: "目を開く基準" }
                CaptionedSlider { node: card.node.find("EyeCloseSlider"); caption: "目を閉じる基準" }
                CaptionedSlider { node: card.node.find("MouthOpenSlider"); caption: "口を開く基準" }
                CaptionedSlider { node: card.node.find("MouthCloseSlider"); caption: "口を閉じる基準" }
            }

            RowLayout {
                spacing: 8

                Action { node: card.node.find("Set30fpsButton") }
                Action { node: card.node.find("Set60fpsButton") }
            }

            RowLayout {
                visible: card.node.find("TrackingDebugObjects").shown
                spacing: 8

                Action { node: card.node.find("HighQualityButton") }
                Action { node: card.node.find("MiddleQualityButton") }
                Action { node: card.node.find("LowQualityButton") }
            }

            CheckToggle {
                Layout.fillWidth: true
                node: card.node.find("ShowLogToggle")
                caption: "[デバッグ] 計測値をログに出す"
            }
        }
    }

    Rectangle {
        x: parent.width + 6
        y: scroller.y + scroller.visibleArea.yPosition * scroller.height
        width: 4
        height: scroller.visibleArea.heightRatio * scroller.height
        radius: 2
        color: Theme.line
        visible: height < scroller.height
    }
}
