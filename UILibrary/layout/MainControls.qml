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
    Later { source: "OptionsHeader.qml" }
    Later { source: "PackageOptions.qml" }
    ButtonList { objectName: "ic"; doubleClicks: true; Place.at: Places.packageList }
    Later { source: "NoPackages.qml" }
    // In the place of the main bar, and hidden with the main view when the savegame panel takes the window.
    Later { source: "ScriptsControls.qml" }
}
