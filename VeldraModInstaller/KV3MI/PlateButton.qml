import QtQuick
import UILibrary

// A caption on a dark plate that is as wide as the caption needs.
KeyButton {
    id: button

    property color captionColor
    property real narrowest

    Panel {
        Place.width: Math.max(button.narrowest, Math.ceil(caption.implicitWidth) + 60)
        Place.horizontal: Place.Left

        Picture { source: "Resources/Textures/tx_btn_bgdark.png"; stretch: Picture.Fill }
        BodyText {
            id: caption
            text: button.text
            color: button.captionColor
            style: Text.Outline
            styleColor: "#80000000"
            font.pixelSize: 22
            Place.horizontal: Place.Center
            Place.vertical: Place.Center
        }
    }
}
