import QtQuick
import QtQuick.Layouts
import Velmo

Card {
    id: panel

    required property Node node
    // Compiled in the background while the user types, so that entering does not wait for it.
    readonly property Component roomScreen: Qt.createComponent("qrc:/Velmo/room/RoomScreen.qml", Component.Asynchronous)

    ColumnLayout {
        width: parent.width
        spacing: 4

        RowLayout {
            Layout.bottomMargin: Theme.gap
            spacing: Theme.gap

            Heading { text: "相談室に入る" }
            SmallText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: "ルームID " + panel.node.find("RoomId").text
                elide: Text.ElideRight
            }
        }
        FormField {
            field: panel.node.find("NickNameField")
            mark: panel.node.find("NickNameRequired")
            caption: "ニックネーム"
            line.hint: "本名でなくてかまいません"

            DefaultFocus {}
        }
        FormField {
            readonly property bool covered: panel.node.find("CommentCover").shown

            Layout.bottomMargin: Theme.low ? Theme.gap : 2 * Theme.gap
            field: panel.node.find("CommentField")
            caption: "ひとこと（任意）"
            line.hint: covered ? "支援スタッフは入力不要です" : "支援スタッフに伝えたいこと"
        }
        TextButton {
            Layout.fillWidth: true
            node: panel.node.find("EnterRoomButton")
        }
    }
}
