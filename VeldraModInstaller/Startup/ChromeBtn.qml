import QtQuick
import UILibrary

// A button of the top bar. Its text is its tool tip.
Button {
    id: button

    Place.horizontal: Place.Right
    Place.vertical: Place.Top
    Place.width: 50
    Place.height: 35
    background: pressed ? "#111111" : hovered ? "#333333" : "#00333333"

    Behavior on background { ColorAnimation { duration: 100 } }

    // Beside the button, as the link and the version lie below it.
    ToolTip {
        owner: button
        x: -width - 4
        y: 0
    }
}
