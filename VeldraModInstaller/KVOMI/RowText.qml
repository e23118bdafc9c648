import QtQuick
import UILibrary

Label {
    font.family: Theme.textFont
    font.pixelSize: 21
    font.weight: Font.Medium
}
