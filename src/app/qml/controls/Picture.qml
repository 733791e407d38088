import QtQuick
import Velmo

// A node's picture, cropped to fill this item.
Image {
    required property Node node
    property real radius: 0

    visible: node.shown
    source: node.picture && radius > 0 ? (width > 0 ? node.picture + "/" + (radius / width).toFixed(3) : "")
                                       : node.picture
    sourceSize: radius > 0 ? Qt.size(width, height) : undefined
    fillMode: Image.PreserveAspectCrop
    cache: false
}
