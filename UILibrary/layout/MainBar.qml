import QtQuick
import UILibrary

// The window buttons, search box, expanding menu and navigation buttons of the main view.
Panel {
    property alias moreButtons: bar.data

    objectName: "mainControlsMain"
    Place.shown: false

    ControlButtonUpd {
        objectName: "UpdateButton"
        tag: "button_updates"
        text: Theme.updateCaption
        Place.at: Places.updateButton
        Place.shown: false
    }
    ControlButton { objectName: "expandButton"; tag: "button_expand"; text: Theme.expandCaption; Place.at: Places.expandButton }
    ControlButton { objectName: "minimizeButton"; text: "_"; Place.at: Places.minimizeButton }
    CloseButton { objectName: "closeButton" }
    TextBox { objectName: "search_input"; tag: "Search packages..."; Place.at: Places.searchBox }

    Later { source: "ExpandMenu.qml" }

    ButtonBar {
        id: bar
        columns: Places.mainBarColumns

        NavButton { objectName: "button_pack"; tag: objectName; key: 17; text: "INSTALL"; Place.at: Places.button_pack }
        NavButton {
            objectName: "button_conflicting"
            tag: objectName
            key: 20
            text: "TOGGLE CONFLICTS"
            Place.at: Places.button_pack
            Place.shown: false
        }
        NavButton { objectName: "button_restore"; tag: objectName; key: 25; text: "RESTORE PATCH"; Place.at: Places.button_restore }
        NavButton { objectName: "button_scripts"; tag: objectName; key: 46; text: "SCRIPTS"; Place.at: Places.button_scripts }
        NavButton { objectName: "button_run"; tag: objectName; key: 33; text: "RUN THE GAME"; Place.at: Places.button_run }
    }
}
