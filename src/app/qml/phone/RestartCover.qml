import QtQuick
import Velmo

Modal {
    color: Theme.page

    Column {
        anchors.centerIn: parent
        spacing: 16

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "logo"; size: 96 }
        PlainText { text: "準備しています…"; color: Theme.mutedText }
    }
}
