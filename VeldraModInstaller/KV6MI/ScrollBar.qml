import QtQuick
import UILibrary

ScrollTrack {
    id: bar

    Rectangle {
        color: "#80b2ad9f"
        Place.width: 6

        Box { x: -1; y: bar.thumbY; width: 8; height: bar.thumbHeight; color: "#211d1c"; border.color: "#b2ad9f" }
    }
}
