import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    id: settings

    required property Node node

    component Action: QuietButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalPadding: 4
    }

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
                node: settings.node.find("CameraPreview")
                radius: parent.radius
                rotation: node.rotation
                mirror: true
            }
        }
        GridLayout {
            columns: 2
            columnSpacing: 8
            rowSpacing: 8

            Action { Layout.columnSpan: 2; node: settings.node.find("CalibrationButton"); primary: true }
            Action { Layout.preferredWidth: 4; node: settings.node.find("MirrorButton") }
            Action { Layout.preferredWidth: 5; node: settings.node.find("RestartCameraButton") }
        }
    }

    RowLayout {
        Remark { text: "カメラの映像は相手には送られません。" }
        SmallText {
            text: settings.node.find("FaceDistance").text
            horizontalAlignment: Text.AlignRight
        }
    }

    ColumnLayout {
        spacing: 0

        CaptionedSlider { node: settings.node.find("MovementSlider"); caption: "頭の動きの大きさ" }
        CaptionedSlider { node: settings.node.find("SmoothSlider"); caption: "頭のなめらかさ" }
        CaptionedSlider { node: settings.node.find("EyeSmoothSlider"); caption: "まばたきのなめらかさ" }
        CaptionedSlider { node: settings.node.find("EyeOpenSlider"); caption: "目を開く基準" }
        CaptionedSlider { node: settings.node.find("EyeCloseSlider"); caption: "目を閉じる基準" }
        CaptionedSlider { node: settings.node.find("MouthOpenSlider"); caption: "口を開く基準" }
        CaptionedSlider { node: settings.node.find("MouthCloseSlider"); caption: "口を閉じる基準" }
    }

    RowLayout {
        spacing: 8

        Action { node: settings.node.find("Set30fpsButton") }
        Action { node: settings.node.find("Set60fpsButton") }
    }

    RowLayout {
        visible: settings.node.find("TrackingDebugObjects").shown
        spacing: 8

        Action { node: settings.node.find("HighQualityButton") }
        Action { node: settings.node.find("MiddleQualityButton") }
        Action { node: settings.node.find("LowQualityButton") }
    }

    CheckToggle {
        Layout.fillWidth: true
        node: settings.node.find("ShowLogToggle")
        caption: "[デバッグ] 計測値をログに出す"
    }
}
