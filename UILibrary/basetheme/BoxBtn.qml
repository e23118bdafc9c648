import QtQuick
import UILibrary

// A low, light text button.
Button {
    id: button

    Place.vertical: Place.Center
    Place.height: 20

    Rectangle {
        color: "#d3d3d3"
        radius: 5
        border.color: "black"
        border.width: 2
    }
    TextBlock {
        objectName: "btntext"
        Place.horizontal: Place.Center
        Place.vertical: Place.Center
        text: button.text
        color: "black"
    }
}
