import QtQuick
import UILibrary

Caption {
    font.pixelSize: 23
    Place.height: 35
}
