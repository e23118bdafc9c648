import QtQuick
import UILibrary

// The header's brush stroke, stood upright between the list and the description.
Picture {
    source: "Resources/Textures/tx_top_line_o.png"
    rotation: 90
    Place.at: ({ margin: [235, 440, 0, 0], width: 750, horizontal: Place.Left, vertical: Place.Top })
}
