import QtQuick
import Velmo

// Goes into the one control of a screen that takes the keyboard focus whenever no other has it.
Item {
    // Null while another window is in front, and the control that had the focus then keeps its claim.
    readonly property Item holder: Window.activeFocusItem
    // On a phone, a field with the focus would raise the on-screen keyboard.
    readonly property bool ready: visible && parent.node.usable && (Scene.keyboardInUse || !Theme.phone)

    function take() {
        if (ready && !holder?.activeFocusOnTab)
            parent.forceActiveFocus()
    }

    onReadyChanged: Qt.callLater(take)
    onHolderChanged: if (holder) Qt.callLater(take)
}
