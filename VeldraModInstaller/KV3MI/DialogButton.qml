import QtQuick
import UILibrary

PlateButton {
    captionColor: hovered ? "#00ff00" : Theme.buttonCaption
    narrowest: 150
    Place.height: 45
    Place.horizontal: Place.Left
    Place.vertical: Place.Top
}
