import QtQuick
import QtQuick.Templates as T
import Velmo

T.TextField {
    id: field

    required property Node node
    property string caption
    property string hint
    property bool marked: false
    // Qt also counts as composing what an input method leaves behind after a commit or on entering a password field,
    // an empty preedit with a cursor, and then no Enter would ever come through.
    readonly property bool composing: preeditText !== ""

    function finish(event) {
        // The Enter that confirms a conversion belongs to the input method.
        event.accepted = !composing
        if (event.accepted && !event.isAutoRepeat)
            node.endEdit()
    }

    implicitWidth: 240
    implicitHeight: Theme.controlHeight
    leftPadding: 14
    rightPadding: 14
    visible: node.shown
    enabled: node.interactable
    text: node.text
    maximumLength: 1000
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyFont
    Accessible.name: caption

    onTextChanged: if (text !== node.text) node.edit(text)
    Keys.onReturnPressed: event => finish(event)
    Keys.onEnterPressed: event => finish(event)

    background: Rectangle {
        radius: Theme.controlRadius
        color: field.enabled ? Theme.field : Theme.disabled
        border.width: field.activeFocus || field.marked ? 2 : 1
        border.color: field.marked ? Theme.danger
                    : field.activeFocus ? Theme.accent : field.enabled ? Theme.outline : Theme.line
    }

    PlainText {
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: field.length === 0 && field.preeditText === ""
        text: field.hint
        color: Theme.mutedText
        font.pixelSize: Theme.controlFont
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    FocusLink { node: field.node }
}
