pragma Singleton
import QtQuick

// The colours, typefaces and measures of every screen.
QtObject {
    readonly property color indigo: "#16263f"
    readonly property color paper: "#f6eedb"
    readonly property color ink: "#211a14"
    readonly property color vermilion: "#c23b22"
    readonly property color pine: "#2f6b55"
    readonly property color gold: "#d4ac5a"

    // Button and card faces.
    readonly property color main: "#b0341e"
    readonly property color plain: "#2a4168"
    readonly property color sand: "#e4d8bc"
    readonly property color locked: "#22334f"

    // Lesser text: on the dark ground, on paper, on what is locked, and gold that reads on paper.
    readonly property color softPaper: "#e6dcc4"
    readonly property color softInk: "#6b5b45"
    readonly property color mist: "#8fa3c4"
    readonly property color darkGold: "#8a6414"

    readonly property color well: "#a0080e1a"
    readonly property color dimming: "#c0060a14"
    readonly property color trim: "#90d4ac5a"
    readonly property color rule: "#40806030"

    readonly property var backdrops: ["backdrop/waves", "backdrop/hemp", "backdrop/tortoise"]

    readonly property string region: Qt.uiLanguage === "zh" ? "SC" : "JP"
    readonly property string sans: "Noto Sans CJK " + region
    readonly property string serif: "Noto Serif CJK " + region
    readonly property string brush: "KouzanBrushFont"

    readonly property int smallText: 28
    readonly property int bodyText: 34
    readonly property int buttonText: 38
    readonly property int largeText: 42
    readonly property int headingText: 52
    readonly property int titleText: 64

    readonly property int margin: 60
    readonly property int contentWidth: 960
    readonly property int gap: 20
    readonly property int radius: 22
    readonly property int buttonHeight: 124
    // Where a screen's content starts below its ScreenHeader.
    readonly property int contentTop: 210

    function textOn(face: color): color { return face.hslLightness > 0.55 ? ink : paper }
}
