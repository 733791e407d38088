import QtQuick
import QtQuick.Layouts
import Velmo

Card {
    id: panel

    required property Node node
    property alias title: heading.text
    property alias explanation: explanation.text

    ColumnLayout {
        width: parent.width
        spacing: 0

        Heading { id: heading }
        Remark {
            id: explanation
            Layout.bottomMargin: Theme.gap
            font.pixelSize: Theme.captionFont
        }

        ThumbnailPages {
            Layout.fillWidth: true
            Layout.leftMargin: -4
            Layout.rightMargin: -4
            node: panel.node.find("Picker")
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gap / 2
            Layout.bottomMargin: Theme.gap
            spacing: Theme.gap

            IconButton {
                node: panel.node.find("PreviousPageButton")
                iconName: "chevron-left"
            }
            Flow {
                Layout.maximumWidth: panel.width / 2
                Layout.preferredWidth: dots.count * 16

                Repeater {
                    id: dots
                    model: panel.node.find("Dots").children

                    Icon {
                        required property Node node
                        name: node.icon
                        size: 16
                        color: Theme.accent
                    }
                }
            }
            IconButton {
                node: panel.node.find("NextPageButton")
                iconName: "chevron-right"
            }
        }

        RowLayout {
            spacing: Theme.gap

            TextButton {
                node: panel.node.find("AddFileButton")
                iconName: "plus"
                primary: false
            }
            TextButton {
                Layout.fillWidth: true
                node: panel.node.find("DecideButton")

                DefaultFocus {}
            }
        }
    }
}
