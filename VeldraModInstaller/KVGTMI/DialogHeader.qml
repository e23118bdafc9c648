import QtQuick
import UILibrary

ShadowLabel {
    font.family: Theme.boldFont
    font.pixelSize: 28
    horizontalAlignment: Text.AlignHCenter
    Place.height: 35
}
