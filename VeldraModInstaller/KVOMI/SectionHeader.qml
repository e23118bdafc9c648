import QtQuick
import UILibrary

BoldText {
    font.pixelSize: 23
    style: Text.Raised
    styleColor: Theme.strip
    Place.height: 35
}
