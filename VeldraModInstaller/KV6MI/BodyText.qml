import QtQuick
import UILibrary

Label {
    color: Theme.ui_headerColor
    font.family: Theme.textFont
    font.pixelSize: 20
}
