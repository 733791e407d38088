import QtQuick
import Velmo

// The other people in the room. The screen keeps this item clear of the chat panel.
Item {
    // The room screen's.
    required property Node node
    // How far the screen's buttons reach into this item from above and from below.
    property real topInset: 0
    property real bottomInset: 0
}
