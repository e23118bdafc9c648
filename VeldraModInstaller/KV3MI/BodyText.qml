import QtQuick
import UILibrary

Label {
    color: Theme.ui_mainColor
    font.family: Theme.textFont
    font.pixelSize: 20
}
