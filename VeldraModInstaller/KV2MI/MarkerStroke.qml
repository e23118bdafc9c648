import QtQuick
import UILibrary

// Reaches beyond its row, which cuts it to size.
Picture {
    source: "Resources/Textures/red_line.png"
    stretch: Picture.Fill
    Place.at: ({ margin: [100, 0, 0, 0], width: 700, height: 90 })
}
