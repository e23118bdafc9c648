import QtQuick
import UILibrary

// A flint arrowhead that comes together, holds, shatters and is gone for a moment.
Panel {
    FlipBook {
        readonly property string pattern: "Resources/Loading/####.png"

        source: "Resources/Loading/0199.png"
        duration: 4000
        pages: [
            [0, "Resources/Loading/0155.png"],
            ...sequence(pattern, [156, 160, 163, 166, 169, 172, 173, 176, 177, 181, 182, 186, 191, 195, 197, 199], 33, 66),
            ...sequence(pattern, [313, 317, 321], 2900, 66.66),
            [3100, "Resources/Loading/lighter_empty.png"]
        ]
        Place.at: ({ margin: [11, -10, 0, 0], height: 110, horizontal: Place.Center, vertical: Place.Top })
    }
}
