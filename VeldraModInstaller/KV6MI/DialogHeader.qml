import QtQuick
import UILibrary

TitleText {
    color: Theme.ui_mainColor
    font.pixelSize: 45
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 24
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Place.height: 60
    Place.vertical: Place.Top
}
