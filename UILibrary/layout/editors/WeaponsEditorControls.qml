import QtQuick
import UILibrary

EditorPanel {
    objectName: "weaponsEditorControls"
    buttonPrefix: "button_we"
    rowsCaption: "WEAPONS"

    TextBox { objectName: "weaponsListSearch"; tag: "Search..."; Place.at: Places.editorSearchBox }
    EditorList { objectName: "weaponsList"; nameWidth: Places.weaponNameWidth }
}
