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

    // The symbol and the progress ring around it are as pale as the sheet.
    Picture { source: "Resources/Loading/ink_stamp.png"; Place.at: ({ margin: [0, 6, 0, 0], width: 160, height: 160 }) }
    Spinner { tint: "black"; Place.margin: [0, 5, 0, 0] }
    Spinner { tint: "#b3a889" }
}
