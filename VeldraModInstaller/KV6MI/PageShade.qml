import QtQuick
import UILibrary

// Darkens everything under the header further, for the views whose text has no box of its own.
Rectangle {
    z: -1
    color: "#66111111"
    Place.margin: [0, 92, 0, 0]
}
