import QtQuick
import UILibrary

Label {
    color: "black"
    topPadding: 16
    font.family: Theme.titleFont
    font.pixelSize: 100 * Theme.titleScale
    font.letterSpacing: -4
    font.wordSpacing: -16
    fontSizeMode: Text.Fit
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Place.height: 100
}
