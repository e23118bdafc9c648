import QtQuick
import UILibrary

// For the `moreButtons` of MainControls, in the editions that have editors.
NavButton {
    objectName: "button_editor"
    tag: objectName
    key: 19
    text: "EDITORS"
    Place.at: Places.button_editor
}
