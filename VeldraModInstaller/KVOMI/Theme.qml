pragma Singleton
import QtQuick
import UILibrary

EditionTheme {
    readonly property string boldFont: "TradeGothic LT"
    readonly property font brushTitle: Qt.font({ family: "Nanum Brush Script", pixelSize: 65, bold: true })
    readonly property font plainTitle: Qt.font({ family: boldFont, pixelSize: 55, bold: true })

    readonly property color ui_brush_red: "#b00505"
    readonly property color ember: "#d78428"
    readonly property color flame: "#d89240"
    readonly property color chalk: "#dddddd"

    // The brush script has no Chinese letters, so that language asks for the plain title.
    function titleFont(styleClass: string): font {
        return styleClass === "Header_KVZ_F" ? plainTitle : brushTitle
    }

    // The colour of a button's frame and caption.
    function paint(button: Control): color {
        return !button.enabled ? "#888888" : button.pressed ? "#7a7a7a" : button.hovered ? ember : "white"
    }

    ui_mainColor: "#d98b2c"
    ui_headerColor: ui_mainColor
    ui_textColor: "#e7e7e7"
    textFont: "DIN 1451 W1G Mittelschrift"
    scrollThumb: ember
    keyCap: "Resources/Keybindings/tx_key_%1_kvo.png"
    descriptionBackground: "#3f333333"
}
