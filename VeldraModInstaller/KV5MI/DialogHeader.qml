import QtQuick
import UILibrary

Label {
    font.family: Theme.boldFont
    font.pixelSize: 23
    horizontalAlignment: Text.AlignHCenter
    Place.height: 35
}
