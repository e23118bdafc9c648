import QtQuick
import UILibrary

Label {
    color: Theme.ui_mainColor
    font: Theme.titleFont(styleClass)
    horizontalAlignment: Text.AlignHCenter
    style: Text.Raised
    styleColor: Theme.strip
}
