import QtQuick
import UILibrary

// Darkens the scene between the header and the button bar, where small or grey text would be lost in a bright sky.
GradientFill {
    property color depth: "#73000000"

    z: -1
    stops: [[0, "#00000000"], [0.15, depth], [0.8, depth], [1, "#00000000"]]
    Place.margin: [0, 76, 0, 50]
}
