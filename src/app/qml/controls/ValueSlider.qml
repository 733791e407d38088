import QtQuick
import QtQuick.Templates as T
import Velmo

T.Slider {
    id: slider

    required property Node node
    property string caption

    implicitWidth: 200
    implicitHeight: Theme.touchTarget
    visible: node.shown
    enabled: node.interactable
    from: node.minValue
    to: node.maxValue
    value: node.value
    stepSize: (to - from) / 100
    Accessible.name: caption

    onMoved: node.drag(value)

    background: Rectangle {
        y: (slider.height - height) / 2
        width: slider.width
        height: 6
        radius: 3
        color: Theme.line

        Rectangle {
            width: slider.handle.x + slider.handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: 26
        height: 26
        radius: 13
        color: slider.pressed ? Theme.accentSoft : Theme.field
        border.width: 2
        border.color: Theme.accent

        FocusRing { control: slider }
    }

    FocusLink { node: slider.node }
}
