import QtQuick
import UILibrary

BodyText {
    color: "white"
    font.pixelSize: 40
    font.weight: Font.Medium
    horizontalAlignment: Text.AlignHCenter
    Place.height: 50
}
