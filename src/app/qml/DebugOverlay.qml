import QtQuick
import QtQuick.Templates as T
import Velmo

// Draws the immediate-mode controls. The model is only their number, so a field survives the change of its text.
Item {
    Repeater {
        model: Scene.debugElements.length

        Item {
            id: slot

            required property int index
            readonly property var element: Scene.debugElements[index] ?? { rect: Qt.rect(0, 0, 0, 0), text: "" }

            x: element.rect.x
            y: element.rect.y
            width: element.rect.width
            height: element.rect.height
            enabled: element.enabled ?? false
            opacity: enabled ? 1 : 0.5

            Rectangle {
                width: label.visible ? label.contentWidth + 2 * label.padding : parent.width
                height: label.visible ? label.contentHeight + 2 * label.padding : parent.height
                radius: 6
                color: button.down ? Theme.accentPressed : field.visible ? Theme.field : "#E035312B"
                border.color: button.visualFocus || field.activeFocus ? Theme.focusRing : Theme.outline
                border.width: label.visible ? 0 : button.visualFocus || field.activeFocus ? 3 : 1
            }

            PlainText {
                id: label
                visible: slot.element.kind === "label"
                padding: 3
                text: slot.element.text
                color: slot.element.color ?? "white"
                font.pixelSize: slot.element.fontSize ?? Theme.smallFont
            }

            T.Button {
                id: button
                anchors.fill: parent
                visible: slot.element.kind === "button"
                Accessible.name: slot.element.text
                onClicked: Scene.pressDebugButton(slot.element.rect)

                contentItem: PlainText {
                    text: slot.element.text
                    color: "white"
                    font.pixelSize: Theme.smallFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }

            T.TextField {
                id: field
                anchors.fill: parent
                visible: slot.element.kind === "field"
                padding: 8
                verticalAlignment: Text.AlignVCenter
                color: Theme.text
                font.family: Theme.fontFamily
                maximumLength: visible ? slot.element.maxLength : 0
                text: visible ? slot.element.text : ""
                onTextEdited: Scene.editDebugField(slot.element.rect, text)
            }
        }
    }
}
