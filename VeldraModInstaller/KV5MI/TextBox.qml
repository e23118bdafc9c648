import QtQuick
import UILibrary

MITextBox {
    input.font.family: Theme.textFont
    input.font.pixelSize: 18
    input.font.weight: Font.Medium
    input.leftPadding: 10
    input.rightPadding: 10
    Place.width: 560
    Place.height: 40
    Place.horizontal: Place.Left
    Place.vertical: Place.Top

    Picture { source: "Resources/Textures/tx_dialogbutton_1.png"; stretch: Picture.Fill }
}
