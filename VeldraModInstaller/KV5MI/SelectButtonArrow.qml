import QtQuick
import UILibrary

OptionArrow {
    id: arrow
    Place.width: 36
    Place.height: 40

    Picture { source: "Resources/Textures/tx_arrow_bg.png"; opacity: arrow.hovered ? 1 : 0.5 }
    Picture {
        source: "Resources/Textures/tx_arrow_01.png"
        rotation: arrow.next ? 180 : 0
        Place.at: ({ margin: [7, 0, 0, 0], height: 20, horizontal: Place.Left })
    }
}
