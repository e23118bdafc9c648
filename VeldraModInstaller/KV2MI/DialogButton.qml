import QtQuick
import UILibrary

HalftoneButton {
    shade: pressed ? "#93815e" : hovered ? "#6a5c42" : "#4d3e30"
    captionColor: "#c4b698"
    Place.width: 250
    Place.horizontal: Place.Left
    Place.vertical: Place.Top
}
