import QtQuick
import QtQuick.Layouts
import Velmo

// Fills its screen. On the desktop the sheet keeps to the right edge, so that the avatar can be watched meanwhile.
Modal {
    id: panel

    readonly property bool twoColumns: height < 680 && width >= 720

    function takeFocus() {
        if (visible)
            forceActiveFocus()
    }

    color: Theme.phone ? Theme.veil : Qt.alpha(Theme.veil, 0.18)
    onVisibleChanged: Qt.callLater(takeFocus)
    Component.onCompleted: Qt.callLater(takeFocus)
    Keys.onEscapePressed: backdrop.node.click()

    BaseButton {
        id: backdrop
        anchors.fill: parent
        node: panel.node.find("SettingsBackdrop")
    }

    Card {
        x: Theme.phone ? (panel.width - width) / 2 : panel.width - width - Theme.margin
        y: Theme.phone ? (panel.height - height) / 2 : Math.min(Theme.margin, (panel.height - height) / 2)
        width: Math.min(panel.width - 2 * Theme.margin, panel.twoColumns ? 776 : 420)
        padding: Theme.compact ? 16 : 24
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        GridLayout {
            width: parent.width
            columns: panel.twoColumns ? 2 : 1
            columnSpacing: 24
            rowSpacing: panel.twoColumns ? 8 : 14

            RowLayout {
                Layout.columnSpan: parent.columns

                Heading {
                    id: title
                    Layout.fillWidth: true
                    text: "設定"
                }
                PlainText {
                    visible: Theme.phone
                    text: "外側をタップすると閉じます"
                    color: Theme.mutedText
                    font.pixelSize: Theme.smallFont
                }
                IconButton {
                    node: panel.node.find("CloseSettingsButton")
                    iconName: "close"
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                spacing: 8

                SettingRow { node: panel.node.find("CameraDropdown"); caption: "カメラ" }
                SettingRow { node: panel.node.find("ResolutionDropdown"); caption: "解像度" }
                SettingRow { node: panel.node.find("FrameRateDropdown"); caption: "フレームレート" }
                SettingHint {
                    text: Theme.phone ? "カメラの調整は、トラッキングのパネルから行えます。"
                                      : "解像度とフレームレートはカメラの再起動で反映されます。"
                }
                RowLayout {
                    spacing: 8

                    TextButton {
                        Layout.fillWidth: true
                        node: panel.node.find("CameraCalibrationButton")
                        primary: false
                    }
                    TextButton {
                        Layout.fillWidth: true
                        node: panel.node.find("CameraRestartButton")
                        primary: false
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                visible: !panel.twoColumns
                implicitHeight: 1
                color: Theme.line
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                spacing: 8

                SettingRow { node: panel.node.find("MicrophoneDropdown"); caption: "マイク" }
                SettingRow { node: panel.node.find("LipSyncDropdown"); caption: "口の動かし方" }
                TextButton {
                    Layout.fillWidth: true
                    node: panel.node.find("MicrophoneRestartButton")
                    primary: false
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    visible: windowSize.node.shown
                    implicitHeight: 1
                    color: Theme.line
                }
                SettingRow { id: windowSize; node: panel.node.find("WindowSizeDropdown"); caption: "画面の大きさ" }
            }
        }
    }
}
