import QtQuick
import UILibrary

// Running text.
TextBlock {
    Place.horizontal: Place.Left
    Place.vertical: Place.Top
    font.pixelSize: 16
}
