import QtQuick
import Velmo

// Follows a scroll view's node along one axis, and tells it where the user drags.
Flickable {
    id: area

    required property Node node
    property bool horizontal: false
    readonly property real contentLength: horizontal ? contentWidth : contentHeight
    readonly property real viewportLength: horizontal ? width : height
    readonly property real range: Math.max(contentLength - viewportLength, 0)
    readonly property real offset: horizontal ? contentX : contentY
    readonly property real wantedOffset: node.value * range

    function follow() {
        if (dragging || Math.abs(wantedOffset - offset) < 0.5)
            return
        cancelFlick()
        if (horizontal)
            contentX = wantedOffset
        else
            contentY = wantedOffset
    }

    function report() { node.setLengths(contentLength, viewportLength) }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick

    onWantedOffsetChanged: Qt.callLater(follow)
    onOffsetChanged: if (moving && range > 0) node.scroll(offset / range)
    onContentLengthChanged: report()
    onViewportLengthChanged: report()
}
