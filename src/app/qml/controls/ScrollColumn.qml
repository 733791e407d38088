import QtQuick
import Velmo

// Scrolls a child that is too high for it, and keeps the control with the keyboard focus in sight.
Item {
    id: column

    default property alias content: inner.data
    readonly property Item focused: Window.activeFocusItem

    function reveal(item) {
        for (let owner = item; owner !== inner; owner = owner.parent) {
            if (!owner)
                return
        }
        const top = item.mapToItem(inner, 0, 0).y
        view.contentY = Math.min(Math.max(view.contentY, top + item.height + 2 * inner.y - view.height), top)
    }

    onFocusedChanged: reveal(focused)

    // Wider than its content, to leave room for the focus rings.
    Flickable {
        id: view
        anchors { fill: parent; leftMargin: -inner.x; rightMargin: -inner.x }
        contentHeight: inner.height + 2 * inner.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: inner
            x: 4
            y: 4
            width: column.width
            height: childrenRect.height
        }
    }

    Rectangle {
        x: parent.width + 6
        y: view.visibleArea.yPosition * view.height
        width: 4
        height: view.visibleArea.heightRatio * view.height
        radius: 2
        color: Theme.scrollBar
        visible: height < view.height
    }
}
