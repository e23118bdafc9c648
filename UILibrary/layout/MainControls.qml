import QtQuick
import UILibrary

// The main view: the package list and its options, under the main bar or that of the installed packages.
Panel {
    // What an edition adds to the navigation bar.
    property alias moreButtons: main.moreButtons

    objectName: "mainControls"
    Place.shown: false

    // The bars lie over the lists, into which a button's hint may reach.
    MainBar { id: main; z: 1 }

    Later { source: "InstalledPackagesBar.qml" }

    CenterLine {}
    SectionHeader { objectName: "packageOptionHeader"; text: "Package options"; Place.at: Places.packageOptionHeader }
    Later { source: "PackageOptions.qml" }
    ButtonList { objectName: "ic"; doubleClicks: true; Place.at: Places.packageList }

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
}
