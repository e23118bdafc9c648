import QtQuick
import UILibrary

HalftoneButton {
    shade: pressed ? "#5b452c" : hovered ? "#3e2e1b" : "#261a12"
    captionColor: enabled ? "#987146" : "#555555"
    Place.width: 300
    Place.horizontal: Place.Right
    Place.vertical: Place.Center
}
