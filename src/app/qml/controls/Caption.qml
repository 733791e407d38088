import QtQuick
import Velmo

// Names the control beside it, which tells a screen reader the same by itself.
PlainText {
    font.pixelSize: Theme.captionFont
    font.weight: Font.Bold
    Accessible.ignored: true
}
