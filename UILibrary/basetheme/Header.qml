import QtQuick
import UILibrary

// The heading of a window or a dialog.
Lab {
    Place.margin: [10, 5, 0, 0]
    padding: 5
    color: "#ffa500"
    font.pixelSize: 25
    font.bold: true
}
