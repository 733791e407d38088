import Velmo

// A text button for what is not the screen's main action.
TextButton {
    implicitHeight: Theme.touchTarget
    horizontalPadding: 16
    primary: false
}
