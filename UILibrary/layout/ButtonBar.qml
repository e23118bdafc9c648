import QtQuick
import UILibrary

// The strip of navigation buttons at the foot of a panel.
Panel {
    Place.at: Places.buttonBar
}
