import QtQuick
import UILibrary

// The buttons that every editor has. Their names are the prefix with "close", "save" and "delete".
Panel {
    id: panel

    property string buttonPrefix
    property string rowsCaption

    Place.shown: false

    CloseButton { objectName: panel.buttonPrefix + "close" }
    ButtonBar {
        columns: 2

        NavButton {
            objectName: panel.buttonPrefix + "save"
            text: "SAVE " + panel.rowsCaption
            key: 28
            Place.at: ({ column: 0, horizontal: Place.Left })
        }
        NavButton {
            objectName: panel.buttonPrefix + "delete"
            text: "DELETE " + panel.rowsCaption
            key: 211
            Place.at: ({ column: 1, horizontal: Place.Left })
        }
    }
}
