import QtQuick
import UILibrary

// The menu that the expand button opens, made once the window has appeared.
Control {
    objectName: "ExpandMenu"
    Place.at: Places.expandMenu
    Place.shown: false

    ExtendMenuBg {}
    Panel {
        stack: Panel.Horizontal
        Place.at: Places.menuButtons

        ControlButton { objectName: "ClearButton"; tag: "button_clear"; text: "D" }
        ControlButton { objectName: "InstalledButton"; tag: "button_installed"; text: "I"; Place.at: Places.menuButton }
        ControlButton { objectName: "PresetButton"; tag: "button_preset"; text: "T"; Place.at: Places.menuButton }
        ControlButton { objectName: "SavesButton"; tag: "button_saves"; text: "S"; Place.at: Places.menuButton }
        ControlButton { objectName: "PatchButton"; tag: "button_patch"; text: "P"; Place.at: Places.menuButton }
        ControlButton { objectName: "wikiButton"; tag: "button_wiki"; text: "?"; Place.at: Places.menuButton }
    }
}
