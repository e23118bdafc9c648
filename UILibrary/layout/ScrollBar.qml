import QtQuick
import UILibrary

ScrollTrack {
    id: bar

    Rectangle {
        color: Theme.strip
        Place.width: 5

        Rectangle { y: bar.thumbY; width: 5; height: bar.thumbHeight; color: Theme.scrollThumb }
    }
}
