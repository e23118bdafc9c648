import QtQuick
import UILibrary

OptionArrow {
    id: arrow
    Place.width: 36
    Place.height: 45

    Picture {
        source: "Resources/Textures/arrow.png"
        rotation: arrow.next ? 0 : 180
        Place.at: ({ margin: [7, 0, 0, 0], height: 35, horizontal: Place.Left })
    }
}
