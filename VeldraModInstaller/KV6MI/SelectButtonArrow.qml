import QtQuick
import UILibrary

OptionArrow {
    id: arrow
    Place.width: 22

    Picture {
        source: "Resources/Textures/tx_icon_common_arrow.png"
        rotation: arrow.next ? 180 : 0
        opacity: arrow.hovered ? 1 : 0.5
        Place.at: ({ height: 30, horizontal: Place.Left })
    }
}
