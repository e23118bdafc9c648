import QtQuick
import UILibrary

// The bar of the view of the installed packages, made once the window has appeared.
Panel {
    objectName: "mainControlsInstalledPkgs"
    z: 1
    Place.shown: false

    CloseButton { objectName: "button_ipclose" }
    ButtonBar {
        NavButton { objectName: "button_ip_apply"; key: 33; text: "SELECT IN MOD INSTALLER"; Place.at: Places.button_ip_apply }
    }
}
