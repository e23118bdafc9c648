pragma Singleton
import QtQuick
import UILibrary

EditionTheme {
    readonly property string textFont: "DIN Next W1G"
    readonly property string boldFont: "KVZ"
    readonly property string titleFont: "KVZ Title"

    readonly property color caption: "#f5f5f5"
    // The translucent black of rows and buttons.
    readonly property color strip: "#4d000000"
    readonly property var ui_mainGradient: [[-0.2, ui_mainColor], [0.8, "#00000000"]]

    ui_mainColor: "#fba536"
}
