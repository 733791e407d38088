import QtQuick
import QtQuick.Templates as T
import Velmo

T.ComboBox {
    id: box

    required property Node node
    property string caption
    property string emptyText: "見つかりません"
    readonly property int chosen: node.value

    function follow() { currentIndex = chosen }

    implicitWidth: 240
    implicitHeight: Theme.touchTarget
    leftPadding: 14
    rightPadding: 40
    visible: node.shown
    enabled: node.interactable && count > 0
    model: node.options
    Accessible.name: caption

    onActivated: index => node.choose(index)
    onChosenChanged: follow()
    onModelChanged: Qt.callLater(follow)
    Component.onCompleted: follow()

    background: Rectangle {
        radius: Theme.controlRadius
        color: box.enabled ? Theme.field : Theme.disabled
        border.color: box.popup.visible ? Theme.accent : Theme.outline

        FocusRing { control: box }
    }

    contentItem: PlainText {
        text: box.count > 0 ? box.node.text : box.emptyText
        color: box.enabled ? Theme.text : Theme.mutedText
        font.pixelSize: Theme.controlFont
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
    }

    indicator: Icon {
        x: box.width - width - 12
        y: (box.height - height) / 2
        name: "chevron-down"
        size: 20
        color: Theme.mutedText
    }

    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property string modelData

        width: ListView.view.width
        height: Theme.touchTarget
        horizontalPadding: 10
        hoverEnabled: true
        Accessible.name: modelData

        background: Rectangle {
            radius: 8
            color: box.highlightedIndex === option.index ? Theme.accentSoft : "transparent"
        }
        contentItem: PlainText {
            text: option.modelData
            font.pixelSize: Theme.controlFont
            font.weight: box.chosen === option.index ? Font.Bold : Font.Normal
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideMiddle
        }
    }

    popup: T.Popup {
        y: box.height + 4
        width: box.width
        height: Math.min(contentItem.contentHeight + 2 * padding, Theme.windowHeight - 2 * margins)
        padding: 4
        margins: 8
        onVisibleChanged: box.node.setOpen(visible)

        background: Rectangle {
            radius: Theme.controlRadius
            color: Theme.field
            border.color: Theme.outline
        }
        contentItem: ListView {
            clip: true
            model: box.delegateModel
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
        }
    }

    // A list left open would float over whatever hides or covers its box.
    Connections {
        target: box.node
        function onChanged() { if (!box.node.usable) box.popup.close() }
    }
    FocusLink { node: box.node }
}
