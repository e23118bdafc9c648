import QtQuick
import UILibrary

Label {
    font.family: Theme.boldFont
    font.pixelSize: 21
}
