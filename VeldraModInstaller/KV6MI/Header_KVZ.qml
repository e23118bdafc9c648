import QtQuick
import UILibrary

TitleText {
    font.pixelSize: 70
    horizontalAlignment: Text.AlignHCenter
    // A long translation shrinks.
    fontSizeMode: Text.HorizontalFit
    Place.height: 70
}
