import QtQuick
import UILibrary

OptionArrow {
    id: arrow
    Place.width: 36
    Place.height: 40
    Place.margin: [0, 10, 0, 0]
    Place.vertical: Place.Top

    Picture {
        source: "Resources/Textures/tx_arrow_01.png"
        rotation: arrow.next ? 180 : 0
        Place.at: ({ margin: [7, 0, 0, 0], height: 20, horizontal: Place.Left })
    }
}
