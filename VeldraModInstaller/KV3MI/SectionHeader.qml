import QtQuick
import UILibrary

Label {
    color: Theme.ui_headerColor
    font.family: Theme.titleFont
    font.pixelSize: 30
    verticalAlignment: Text.AlignVCenter
    Place.height: 35
}
