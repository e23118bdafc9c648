import QtQuick
import UILibrary

TextBox {
    input.font.pixelSize: 20
    Place.width: 400
}
