import QtQuick
import QtQuick.Layouts
import Velmo

Card {
    id: panel

    required property Node node
    // Compiled in the background while the user types, so that entering does not wait for it.
    readonly property Component roomScreen: Qt.createComponent("qrc:/Velmo/room/RoomScreen.qml", Component.Asynchronous)

    implicitWidth: 400

    ColumnLayout {
        width: parent.width
        spacing: 4

        RowLayout {
            Layout.bottomMargin: Theme.gap
            spacing: Theme.gap

            Heading { text: "相談室に入る" }
            PlainText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: "ルームID " + panel.node.find("RoomId").text
                color: Theme.mutedText
                font.pixelSize: Theme.smallFont
                elide: Text.ElideRight
            }
        }
        FieldCaption {
            id: nickNameCaption
            text: "ニックネーム"
            mark: panel.node.find("NickNameRequired")
        }
        LineField {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
            node: panel.node.find("NickNameField")
            caption: nickNameCaption.text
            marked: nickNameCaption.marked
            hint: "本名でなくてかまいません"
        }
        FieldCaption {
            id: commentCaption
            text: "ひとこと（任意）"
        }
        LineField {
            id: comment

            readonly property bool covered: panel.node.find("CommentCover").shown

            Layout.fillWidth: true
            Layout.bottomMargin: Theme.low ? Theme.gap : 2 * Theme.gap
            node: panel.node.find("CommentField")
            caption: commentCaption.text
            hint: "支援スタッフに伝えたいこと"

            Rectangle {
                anchors.fill: parent
                visible: comment.covered
                radius: Theme.controlRadius
                color: Theme.disabled

                PlainText {
                    x: comment.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    text: "支援スタッフは入力不要です"
                    color: Theme.mutedText
                    font.pixelSize: 15
                }
            }
        }
        TextButton {
            Layout.fillWidth: true
            node: panel.node.find("EnterRoomButton")
        }
    }
}
