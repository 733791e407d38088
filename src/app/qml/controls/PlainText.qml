import QtQuick
import Velmo

// The only text element that the screens use: Qt's default format would fetch a user's <img src=...>.
Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyFont
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
