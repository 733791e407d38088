import QtQuick
import Velmo

PlainText {
    font.pixelSize: Theme.titleFont
    font.weight: Font.Bold
    Accessible.role: Accessible.Heading
}
