import QtQuick
import UILibrary

// A mark as wide as its column of a SelectButtonGrid leaves.
Rectangle {
    color: Theme.caption
    Place.height: 2
    Place.margin: [5, 0, 5, 0]
}
