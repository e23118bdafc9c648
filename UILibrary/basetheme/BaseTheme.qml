pragma Singleton
import QtQuick

// The palette and the font of the base theme.
QtObject {
    readonly property string mainFont: "Nunito"
    readonly property color accent: "#f28c28"
    readonly property color field: "#1b1b1b"
    readonly property color hover: "#333333"
    readonly property color highlight: "#9c5a19"
    readonly property color selection: "#9c5a1a"
    readonly property real disabledOpacity: 0.5
}
