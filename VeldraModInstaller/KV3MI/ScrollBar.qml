import QtQuick
import UILibrary

ScrollTrack {
    id: bar
    Place.width: 10

    Rectangle {
        color: "#4d000000"
        Place.at: ({ width: 5, horizontal: Place.Right })

        Rectangle { y: bar.thumbY; width: 5; height: bar.thumbHeight; color: "#b5c5cb" }
    }
}
