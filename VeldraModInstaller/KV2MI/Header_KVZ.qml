import QtQuick
import UILibrary

Typed {
    font.family: Theme.titleFont
    font.pixelSize: 100 * Theme.titleScale
    font.wordSpacing: -16
    fontSizeMode: Text.Fit
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Place.height: 100
}
