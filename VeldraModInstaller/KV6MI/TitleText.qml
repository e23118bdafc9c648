import QtQuick
import UILibrary

Label {
    color: Theme.ui_headerColor
    font.family: Theme.titleFont
}
