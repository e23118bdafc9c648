import QtQuick
import UILibrary

// The scripts themselves are listed in the main view's package list.
Panel {
    objectName: "scriptsControls"
    Place.shown: false

    CloseButton { objectName: "button_scrclose" }
    TextBox { objectName: "script_search_input"; tag: "Search packages..."; Place.at: Places.searchBox }
}
