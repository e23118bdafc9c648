import QtQuick
import UILibrary

Rectangle {
    color: Theme.ui_mainColor
    Place.height: 2
    Place.vertical: Place.Top
}
