import QtQuick
import UILibrary

TextBox {
    input.font.pixelSize: 20
    placeholderColor: "transparent"
    Place.width: 400
    Place.height: 50
}
