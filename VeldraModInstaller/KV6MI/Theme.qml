pragma Singleton
import QtQuick
import UILibrary

EditionTheme {
    readonly property string titleFont: "TitlingGothicFB"

    readonly property color ui_bg: "#991c1c1c"
    readonly property color ui_border: "#59574f"
    // The manual's catalogue number, printed on the window and on every dialog.
    readonly property string serial: "VTR-003A PB-70G023-0011"

    textFont: "TT Commons Corvane"
    ui_mainColor: "#e09121"
    ui_headerColor: "#e9e2cf"
    ui_textColor: ui_headerColor
    descriptionBackground: "transparent"
    dimming: "#99111111"
    rowSpacing: 0
    optionSpacing: 0
}
