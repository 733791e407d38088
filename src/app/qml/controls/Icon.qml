import QtQuick
import Velmo

// icons/NAME.svg in one colour.
Image {
    property string name
    property color color: Theme.text
    property int size: 24

    width: size
    height: size
    sourceSize: Qt.size(size, size)
    source: name ? "image://icon/" + name + "/" + String(color).slice(-6) : ""
}
