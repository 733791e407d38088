import Velmo

PlainText {
    color: Theme.mutedText
    font.pixelSize: Theme.smallFont
}
