import QtQuick
import UILibrary

// A blot that slides along a pen line. The arrows beyond the line's ends are ornaments.
ScrollTrack {
    id: bar

    component Arrow: Picture {
        source: "Resources/Textures/slider_arrow.png"
        Place.width: 30
        Place.height: 30
    }

    component Stop: Picture {
        source: Theme.rule
        stretch: Picture.UniformToFill
        Place.width: 15
        Place.height: 10
    }

    longestThumb: 30
    Place.width: 30
    Place.margin: [0, 35, 0, 35]

    Arrow { rotation: 90; Place.margin: [0, -38, 0, 0]; Place.vertical: Place.Top }
    Stop { Place.margin: [0, -8, 0, 0]; Place.vertical: Place.Top }
    Picture {
        source: "Resources/Textures/brush_stroke_.png"
        stretch: Picture.Tile
        tile: Qt.rect(0, 0, 8, 256)
        Place.width: 8
    }
    Stop { Place.margin: [0, 0, 0, -8]; Place.vertical: Place.Bottom }
    Arrow { rotation: 270; Place.margin: [0, 0, 0, -38]; Place.vertical: Place.Bottom }
    Picture { source: "Resources/Textures/slider_knob.png"; x: -3; y: bar.thumbY - 10; width: 40; height: 40; Place.free: true }
}
