import QtQuick
import QtQuick.Layouts
import Velmo

PlainText {
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    color: Theme.mutedText
    font.pixelSize: Theme.smallFont
    wrapMode: Text.Wrap
}
