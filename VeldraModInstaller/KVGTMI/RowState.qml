pragma ComponentBehavior: Bound
import QtQuick
import UILibrary

// The colour and the sign of a row that is selected, or that cannot be.
Layer {
    id: mark

    property color color
    property url icon

    Panel {
        GradientFill { stops: [[-0.2, mark.color], [0.8, "black"]] }
        Outline { border.color: mark.color }
        Picture {
            source: mark.icon
            Place.at: ({ margin: [0, 15, 7, 0], height: 25, horizontal: Place.Right, vertical: Place.Top })
        }
    }
}
