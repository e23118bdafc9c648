import QtQuick
import UILibrary

// The root of an edition's MainWindow.
Viewbox {
    readonly property color ui_mainColor: Theme.ui_mainColor
    readonly property color ui_headerColor: Theme.ui_headerColor
    readonly property color ui_textColor: Theme.ui_textColor

    objectName: "mainWindow"
}
