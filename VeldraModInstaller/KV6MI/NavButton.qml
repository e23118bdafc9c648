import QtQuick
import UILibrary

KeyButton {
    id: button

    property color keyColor: !enabled ? "#888888" : hovered ? Theme.ui_mainColor : Theme.ui_headerColor
    property color textColor: keyColor

    function keyPicture(suffix: string): string {
        return key > 0 ? `Resources/Keybindings/tx_key_${key}${suffix}_kv6.png` : ""
    }

    background: "#1e1e1e"
    stack: Panel.Horizontal
    Place.height: 38
    Place.horizontal: Place.Right
    Place.vertical: Place.Center

    Panel {
        Place.margin: [5, 0, 0, 0]

        Picture { source: button.keyPicture("") }
        Picture { source: button.keyPicture("_m"); tint: button.keyColor }
    }
    BodyText {
        text: TextForms.capitalText(button.text)
        color: button.textColor
        font.pixelSize: 22
        Place.at: ({ margin: [5, 0, 5, 0], vertical: Place.Center })
    }
}
