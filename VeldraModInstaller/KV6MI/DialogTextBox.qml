import QtQuick
import UILibrary

TextBox {
    placeholderColor: "transparent"
    Place.width: 400
}
