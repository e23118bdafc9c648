import QtQuick
import UILibrary

OptionArrow {
    id: arrow
    Place.width: 36
    Place.height: 40

    Panel {
        rotation: arrow.next ? 180 : 0

        Picture {
            source: "Resources/Textures/tx_arrow_kv3.png"
            Place.at: ({ margin: [7, 0, 0, 0], height: 20, horizontal: Place.Left })
        }
    }
}
