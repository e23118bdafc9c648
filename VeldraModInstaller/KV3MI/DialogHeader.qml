import QtQuick
import UILibrary

Label {
    color: "#538396"
    font.family: Theme.titleFont
    font.pixelSize: 60
    fontSizeMode: Text.Fit
    minimumPixelSize: 30
    horizontalAlignment: Text.AlignRight
    wrapMode: Text.WordWrap
    Place.height: 200
    Place.vertical: Place.Top
}
