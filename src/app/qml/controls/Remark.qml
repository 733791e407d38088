import QtQuick
import QtQuick.Layouts
import Velmo

// An explanation in a layout, which takes the width that it is given.
SmallText {
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    wrapMode: Text.Wrap
}
