import QtQuick
import UILibrary

// One of the buttons in the lower right corner of the dialog or the crash report.
CBtn {
    Place.horizontal: Place.Right
    Place.vertical: Place.Bottom
    Place.width: 120
}
