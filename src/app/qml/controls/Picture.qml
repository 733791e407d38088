import QtQuick
import Velmo

// A node's picture, cropped to fill this item. It is resampled to the item's size once that has settled.
Image {
    id: picture

    required property Node node
    property real radius: 0
    property size settledSize

    function settle() { settledSize = Qt.size(Math.round(width), Math.round(height)) }

    visible: node.shown
    source: node.picture && settledSize.width > 0 && settledSize.height > 0
            ? node.picture + "/" + radius / settledSize.width : ""
    sourceSize: settledSize
    fillMode: Image.PreserveAspectCrop
    // Unfiltered drawing costs far less on software OpenGL.
    smooth: resizing.running || width !== settledSize.width
    cache: false

    onWidthChanged: source == "" ? Qt.callLater(settle) : resizing.restart()
    onHeightChanged: source == "" ? Qt.callLater(settle) : resizing.restart()
    Component.onCompleted: Qt.callLater(settle)

    Timer {
        id: resizing
        interval: 150
        onTriggered: picture.settle()
    }
}
