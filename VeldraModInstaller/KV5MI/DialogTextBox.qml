import QtQuick
import UILibrary

TextBox {
    input.font.pixelSize: 19
    placeholderColor: "transparent"
    Place.width: 400
}
