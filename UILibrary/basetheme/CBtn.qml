import QtQuick
import UILibrary

// The ordinary text button.
Button {
    id: button

    Place.margin: [0, 0, 0, 10]
    Place.horizontal: Place.Center
    Place.vertical: Place.Center
    Place.width: 200
    Place.height: 38

    Field {
        objectName: "outerRectangle"
        color: button.pressed ? BaseTheme.accent : button.hovered ? BaseTheme.hover : BaseTheme.field
    }
    TextBlock {
        objectName: "btntext"
        Place.margin: 4
        text: button.text
        font.pixelSize: 16
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
