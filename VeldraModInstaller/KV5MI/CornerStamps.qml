import QtQuick
import UILibrary

// The three stamps that rows and square buttons have in common.
Panel {
    Stamp { number: 1; Place.at: ({ margin: [2, 1, 0, 0], height: 30, horizontal: Place.Left, vertical: Place.Top }) }
    Stamp { number: 2; delay: 700; Place.at: ({ margin: [0, 0, 2, 2], height: 24, horizontal: Place.Right, vertical: Place.Bottom }) }
    Stamp { number: 5; delay: 1400; Place.at: ({ margin: [2, 0, 0, 2], height: 34, horizontal: Place.Left, vertical: Place.Bottom }) }
}
