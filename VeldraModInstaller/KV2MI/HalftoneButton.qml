import QtQuick
import UILibrary

// A caption on a bar of printer's dots.
KeyButton {
    id: button

    property color shade
    property color captionColor

    Place.height: 30

    GradientFill { stops: [[0, button.shade]]; mask: "Resources/Textures/halftone_title_bar.png" }
    Label {
        text: TextForms.capitalText(button.text)
        color: button.captionColor
        font.family: Theme.buttonFont
        font.pixelSize: 22
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Place.margin: [24, 0, 24, 0]
    }
}
