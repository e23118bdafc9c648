import QtQuick
import UILibrary

// One of the outlines of Art/glyphs.py, fitted into its box.
Picture {
    required property string name

    Place.width: 15
    Place.height: 15
    source: "qrc:/Glyphs/" + name + ".png"
    tint: "white"
}
