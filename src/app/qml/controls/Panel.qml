import QtQuick
import Velmo

// Shows a file of this module while its node is shown, and loads it only then. The file's root gets the node.
Loader {
    required property Node node
    required property string file
    readonly property bool shown: node.shown

    function load() {
        if (shown && status === Loader.Null)
            setSource("qrc:/Velmo/" + file, { node: node })
    }

    visible: shown
    onShownChanged: load()
    Component.onCompleted: load()
}
