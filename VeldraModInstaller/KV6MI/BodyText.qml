import QtQuick
import UILibrary

Label {
    color: Theme.ui_headerColor
    font.family: Theme.textFont
    font.pixelSize: 20
    // The face stands high on its line.
    topPadding: 3
}
