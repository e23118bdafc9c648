import QtQuick
import UILibrary

// Stands upright between the list and the description.
Picture {
    source: "Resources/Textures/tx_center_line.png"
    rotation: 90
    Place.at: ({ margin: [250, 450, 0, 0], width: 720, height: 10, horizontal: Place.Left, vertical: Place.Top })
}
