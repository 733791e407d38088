import QtQuick
import QtQuick.Templates as T
import Velmo

// What every button and toggle does; the look is its user's.
T.AbstractButton {
    required property Node node
    readonly property bool lit: down || hovered
    readonly property bool ringed: activeFocus && Scene.keyboardInUse

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.touchTarget
    visible: node.shown
    enabled: node.interactable
    scale: node.scaleX
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: node.text

    onClicked: node.click()
    onDoubleClicked: node.click()
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) node.click() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) node.click() }

    FocusLink { node: parent.node }
    // Only shows the hand. A HoverHandler would do the same, but Qt 6.4 adds to a list for it at every frame while the
    // pointer rests on the window, and never empties the list.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
