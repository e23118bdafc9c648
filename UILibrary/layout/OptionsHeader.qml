import QtQuick
import UILibrary

// Over the options of the chosen package.
SectionHeader {
    objectName: "packageOptionHeader"
    text: "Package options"
    Place.at: Places.packageOptionHeader
    // Until a package with options is chosen.
    Place.shown: false
}
