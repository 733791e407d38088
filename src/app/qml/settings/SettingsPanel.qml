import QtQuick
import QtQuick.Layouts
import Velmo

// Where there is room, the sheet keeps to the right edge, so that the avatar can be watched meanwhile.
Modal {
    id: panel

    readonly property bool twoColumns: height < 680 && width >= 720
    readonly property bool centred: Theme.phone || twoColumns

    color: centred ? Theme.veil : Qt.alpha(Theme.veil, 0.18)
    closer: node.find("SettingsBackdrop")

    Card {
        x: Math.round(panel.centred ? (panel.width - width) / 2 : panel.width - width - Theme.margin)
        y: Math.round(Math.min(panel.centred ? Infinity : Theme.margin, (panel.height - height) / 2))
        width: Math.min(panel.width - 2 * Theme.margin, panel.twoColumns ? 776 : 420)
        padding: Theme.compact ? 16 : 24
        Accessible.role: Accessible.Dialog
        Accessible.name: header.title

        GridLayout {
            width: parent.width
            columns: panel.twoColumns ? 2 : 1
            columnSpacing: 24
            rowSpacing: panel.twoColumns ? 8 : 14

            SheetHeader {
                id: header
                Layout.columnSpan: parent.columns
                title: "設定"
                closer: Theme.phone ? panel.closer : panel.node.find("CloseSettingsButton")

                DefaultFocus {}
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                spacing: 8

                SettingRow { node: panel.node.find("CameraDropdown"); caption: "カメラ" }
                SettingRow { node: panel.node.find("ResolutionDropdown"); caption: "解像度" }
                SettingRow { node: panel.node.find("FrameRateDropdown"); caption: "フレームレート" }
                Remark {
                    text: Theme.phone ? "カメラの調整は「顔の動きの設定」から行えます。"
                                      : "解像度とフレームレートはカメラの再起動で反映されます。"
                }
                RowLayout {
                    spacing: 8

                    QuietButton {
                        Layout.fillWidth: true
                        node: panel.node.find("CameraCalibrationButton")
                    }
                    QuietButton {
                        Layout.fillWidth: true
                        node: panel.node.find("CameraRestartButton")
                    }
                }
            }

            Divider { visible: !panel.twoColumns }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                spacing: 8

                SettingRow { node: panel.node.find("MicrophoneDropdown"); caption: "マイク" }
                SettingRow { node: panel.node.find("LipSyncDropdown"); caption: "口の動かし方" }
                QuietButton {
                    Layout.fillWidth: true
                    node: panel.node.find("MicrophoneRestartButton")
                }
                Divider {
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    visible: windowSize.node.shown
                }
                SettingRow { id: windowSize; node: panel.node.find("WindowSizeDropdown"); caption: "画面の大きさ" }
            }
        }
    }
}
