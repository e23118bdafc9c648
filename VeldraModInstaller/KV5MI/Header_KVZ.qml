import QtQuick
import UILibrary

Label {
    font.family: Theme.titleFont
    font.pixelSize: 30
    horizontalAlignment: Text.AlignHCenter
    Place.height: 35
}
