import QtQuick
import UILibrary

Caption {
    font.family: Theme.titleFont
    font.pixelSize: 40
    horizontalAlignment: Text.AlignHCenter
    Place.height: 50
}
