import QtQuick
import UILibrary

BodyText {
    color: "#dcdcdc"
    font.pixelSize: 16
    Place.height: 20
}
