import QtQuick
import UILibrary

Panel {
    Picture { source: Theme.card; stretch: Picture.Fill; Place.height: 70; Place.vertical: Place.Top }
    Picture {
        source: Theme.paperClip
        rotation: 120
        Place.at: ({ margin: [0, 15, -20, 0], width: 100, height: 50, horizontal: Place.Right, vertical: Place.Top })
    }
}
