import QtQuick
import UILibrary

// Darkens everything under the header, for the views whose text has no box of its own.
Rectangle {
    z: -1
    color: "#a6180c02"
    Place.margin: [0, 92, 0, 0]
}
