import QtQuick
import UILibrary

// Over the empty package list, once the list has loaded: where packages come from.
Panel {
    objectName: "noPkgsText"
    Place.at: Places.packageList
    Place.shown: false

    Button {
        id: link
        objectName: "noPkgsTextC1"
        Place.margin: [20, 100, 20, 0]
        Place.vertical: Place.Top

        NoPkgs { text: link.text }
    }
    NoPkgs { objectName: "noPkgsTextC2"; Place.margin: [20, 250, 20, 0] }
}
