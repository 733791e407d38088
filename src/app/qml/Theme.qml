pragma Singleton
import QtQuick

// Every colour and measure of the screens. Each text colour has a contrast of at least 4.5 : 1 on its ground.
QtObject {
    readonly property color page: "#FBF7F0"
    readonly property color card: "#FFFDF9"
    readonly property color field: "#FFFFFF"
    readonly property color line: "#E4DCCF"
    readonly property color outline: "#8F887C"
    readonly property color text: "#35312B"
    readonly property color mutedText: "#6A635A"
    readonly property color accent: "#2F6F62"
    readonly property color accentPressed: "#24574D"
    readonly property color accentSoft: "#E2EFE9"
    readonly property color textOnAccent: "#FFFFFF"
    readonly property color warm: "#F2B28C"
    readonly property color warmSoft: "#FCEBDD"
    readonly property color table: "#E9D2B0"
    readonly property color tableEdge: "#D2B48A"
    readonly property color danger: "#B0432F"
    readonly property color dangerPressed: "#8F3423"
    readonly property color disabled: "#EEE9E0"
    readonly property color focusRing: "#C2621B"
    readonly property color scrollBar: "#C1BCB4"
    readonly property color shadow: "#3A2F1E"
    readonly property color stage: "#1E2624"
    readonly property color veil: "#73232B29"

    readonly property string fontFamily: "Noto Sans CJK JP"
    readonly property int smallFont: 13
    readonly property int captionFont: 14
    readonly property int controlFont: 15
    readonly property int bodyFont: 16
    readonly property int titleFont: compact ? 18 : 21

    readonly property int touchTarget: 44
    readonly property int controlHeight: low ? touchTarget : 48
    readonly property int dockButton: low ? touchTarget : 56
    readonly property int controlRadius: 12
    readonly property int cardRadius: 22
    readonly property int gap: low ? 8 : 12
    readonly property int margin: compact ? 12 : 24
    // Where the room's top row goes on after the leave button.
    readonly property int roomToolsX: margin + 100
    readonly property int cardPadding: low ? 16 : compact ? 20 : 32

    // The window's shape, set by Main.
    property real windowWidth: 1280
    property real windowHeight: 720
    property bool phone: false
    readonly property bool upright: windowHeight > windowWidth
    readonly property bool low: windowHeight < 560
    readonly property bool compact: low || windowWidth < 600
}
