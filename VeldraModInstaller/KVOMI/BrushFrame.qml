import QtQuick
import UILibrary

// A frame of brush strokes around its parent. Paint has run down from it, so it reaches well below.
Panel {
    id: frame

    property color color: "white"
    // The length of the upper and lower strokes, which are cut from the middle of a long pair.
    property real span: width
    property real spanHeight: 63
    // How far the side strokes stand out.
    property real overhang: 5

    Place.free: true
    anchors.fill: parent

    Picture {
        source: "Resources/Textures/menulegend_middle.png"
        stretch: Picture.UniformToFill
        tint: frame.color
        Place.width: frame.span
        Place.height: frame.spanHeight
        Place.horizontal: Place.Center
        Place.vertical: Place.Top
    }
    // Of the square side pictures only the inner 8 units are painted.
    Picture {
        source: "Resources/Textures/menulegend_left.png"
        tint: frame.color
        Place.at: ({ margin: [-54 - frame.overhang, 0, 0, 0], width: 62, height: 62, horizontal: Place.Left, vertical: Place.Top })
    }
    Picture {
        source: "Resources/Textures/menulegend_right.png"
        tint: frame.color
        Place.at: ({ margin: [0, 0, -54 - frame.overhang, 0], width: 62, height: 62, horizontal: Place.Right, vertical: Place.Top })
    }
}
