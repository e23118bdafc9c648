import QtQuick
import UILibrary

PlateButton {
    captionColor: !enabled ? "#888888" : hovered ? Theme.ui_mainColor : Theme.buttonCaption
    Place.height: 40
    Place.horizontal: Place.Right
    Place.vertical: Place.Center
}
