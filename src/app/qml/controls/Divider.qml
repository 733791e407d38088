import QtQuick
import QtQuick.Layouts
import Velmo

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.line
}
