import QtQuick
import UILibrary

// A symbol that turns over its shadow.
Panel {
    component Spinner: Picture {
        source: "Resources/Loading/loading_symbol.png"
        stretch: Picture.Fill
        Place.width: 55
        Place.height: 56

        Keyframes on rotation { duration: 500; repeat: Keyframes.Loop; frames: [[0, 0], [100, 360]] }
    }

    Place.width: 70
    Place.height: 70

    Spinner { tint: "black"; Place.margin: [0, 5, 0, 0] }
    Spinner { tint: "#b3a889" }
}
