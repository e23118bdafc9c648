pragma Singleton
import QtQuick
import UILibrary

EditionTheme {
    readonly property string titleFont: "Korvath"
    readonly property var frameStops: twoStops("#ff71e0", "#aa3785")

    function twoStops(first, second) {
        return [[0, first], [1, second]]
    }

    ui_mainColor: "#ff71e0"
    ui_textColor: "#dddddd"
    textFont: "TradeGothic LT"
    keyCap: "Resources/Keybindings/tx_key_%1_kv4.png"
    viewerMask: ""
}
