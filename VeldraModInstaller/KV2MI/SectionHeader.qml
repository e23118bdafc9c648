import QtQuick
import UILibrary

Typed {
    color: Theme.ui_headerColor
    font.family: Theme.headingFont
    font.pixelSize: 25
    Place.height: 35
}
