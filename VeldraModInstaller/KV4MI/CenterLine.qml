import QtQuick
import UILibrary

Picture {
    source: "Resources/Textures/pc_mm_line.png"
    stretch: Picture.Fill
    Place.at: ({ margin: [610, 90, 0, 70], width: 10, horizontal: Place.Left })
}
