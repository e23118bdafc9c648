pragma Singleton
import QtQuick
import UILibrary

EditionTheme {
    readonly property string boldFont: "KVZ"

    ui_mainColor: "#ed6ebb"
    textFont: "DIN 1451 W1G Mittelschrift"
    outlineWidth: 4
    keyCap: "Resources/Keybindings/tx_key_%1_gt.png"
}
