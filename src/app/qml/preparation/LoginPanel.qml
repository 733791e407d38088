import QtQuick
import QtQuick.Layouts
import Velmo

Rectangle {
    id: panel

    required property Node node
    readonly property bool wide: width >= 720

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.page }
        GradientStop { position: 1; color: Theme.warmSoft }
    }

    Icon {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * 0.34
        sourceSize: Qt.size(width, height)
        name: "hills"
    }

    GridLayout {
        anchors.centerIn: parent
        columns: panel.wide ? 2 : 1
        columnSpacing: Theme.compact ? 48 : 110
        rowSpacing: 28

        ColumnLayout {
            Layout.alignment: Qt.AlignCenter
            Layout.bottomMargin: panel.wide ? 48 : 0
            visible: panel.wide || !Theme.low
            spacing: 4

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "logo"
                size: Theme.compact ? 88 : 128
            }
            PlainText {
                Layout.alignment: Qt.AlignHCenter
                text: "Velmo"
                color: Theme.accent
                font.pixelSize: Theme.compact ? 34 : 46
                font.weight: Font.Bold
                font.letterSpacing: 1.5
            }
            PlainText {
                Layout.alignment: Qt.AlignHCenter
                text: "顔を出さずに、安心して話せる相談室"
                color: Theme.mutedText
                font.pixelSize: Theme.compact ? 15 : 17
            }
        }

        Card {
            Layout.preferredWidth: Math.min(panel.width - 2 * Theme.margin - 8, 400)

            ColumnLayout {
                width: parent.width
                spacing: 4

                Heading {
                    Layout.bottomMargin: Theme.gap
                    text: "ログイン"
                }
                FormField {
                    field: panel.node.find("EmailField")
                    mark: panel.node.find("EmailRequired")
                    caption: "メールアドレス"
                    line.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase

                    DefaultFocus {}
                }
                FormField {
                    Layout.bottomMargin: 0
                    field: panel.node.find("PasswordField")
                    mark: panel.node.find("PasswordRequired")
                    caption: "パスワード"
                    line.echoMode: TextInput.Password
                    line.passwordCharacter: "•"
                }
                CheckToggle {
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.low ? 0 : Theme.gap
                    node: panel.node.find("RememberToggle")
                    caption: "ログイン情報を保存する"
                }
                Remark {
                    readonly property Node note: panel.node.find("PasswordNotKept")

                    Layout.leftMargin: 34
                    Layout.topMargin: -6
                    Layout.bottomMargin: Theme.low ? 4 : Theme.gap
                    visible: note.shown
                    text: note.text
                }
                TextButton {
                    Layout.fillWidth: true
                    node: panel.node.find("LoginButton")
                }
            }
        }
    }

    PlainText {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 6 }
        text: panel.node.find("Version").text
        font.pixelSize: Theme.smallFont
    }
}
