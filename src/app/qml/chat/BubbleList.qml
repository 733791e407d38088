import QtQuick
import QtQuick.Templates as T
import Velmo

// The bubbles, oldest first. Only those in sight exist as items, so the scroll view's position says no more than
// whether the list rests at its end.
ListView {
    id: list

    required property Node node
    readonly property bool resting: node.value === 1

    function follow() { if (resting) positionViewAtEnd() }
    function report() { node.scroll(atYEnd ? 1 : 0) }
    function scrollBy(distance) {
        contentY = Math.max(originY, Math.min(contentY + distance, originY + contentHeight - height))
        report()
    }

    model: node.children
    delegate: Bubble { width: list.width - bar.width }
    spacing: 10
    clip: true
    currentIndex: -1
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    Accessible.name: "チャットの履歴"

    // At once while the list still glides, or its next step would take the request back.
    onRestingChanged: flicking ? follow() : Qt.callLater(follow)
    onCountChanged: Qt.callLater(follow)
    onContentHeightChanged: Qt.callLater(follow)
    onHeightChanged: Qt.callLater(follow)
    onContentYChanged: if (moving || bar.pressed) report()
    onMovementEnded: report()

    T.ScrollBar.vertical: T.ScrollBar {
        id: bar
        width: 10
        leftPadding: 4
        rightPadding: 2
        minimumSize: 0.1
        visible: size < 1
        contentItem: Rectangle { radius: 2; color: bar.pressed ? Theme.outline : Theme.scrollBar }
    }

    SmallText {
        anchors.centerIn: parent
        visible: list.count === 0
        text: "まだメッセージはありません"
    }
}
