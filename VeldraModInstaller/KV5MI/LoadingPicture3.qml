import QtQuick
import UILibrary

// A lighter: two strikes, then a flame that burns and dies.
Panel {
    FlipBook {
        readonly property string pattern: "Resources/Loading/lighter####.png"
        readonly property string blank: "Resources/Loading/lighter_empty.png"

        source: blank
        duration: 3500
        pages: [
            ...sequence(pattern, [14, 15, 26], 500, 40), [620, blank],
            ...sequence(pattern, [14, 16], 800, 40), [880, blank],
            ...sequence(pattern, [...range(31, 65), 67, 68, 73, 74, 75, ...range(84, 92)], 1100, 40), [3060, blank]
        ]
        Place.height: 80
        Place.vertical: Place.Top
    }
    Picture {
        source: "Resources/Loading/tx_lighterbody.png"
        Place.at: ({ margin: [0, 0, 30, 0], height: 60, vertical: Place.Bottom })
    }
}
