import QtQuick
import UILibrary

// The choice of an editor. The edition adds its buttons, and animates on `opening` and `closing`.
Panel {
    property string styleClass
    readonly property bool opening: styleClass === "buttonsEditorIn"
    readonly property bool closing: styleClass === "buttonsEditorOut"

    objectName: "selectEditorControls"
    Place.shown: false

    DialogHeader {
        objectName: "langEntrySelEditor"
        Place.at: ({ margin: [0, 720, 0, 0], horizontal: Place.Center, vertical: Place.Top })
    }
}
