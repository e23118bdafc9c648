import QtQuick
import UILibrary

Panel {
    objectName: "savesControls"
    Place.shown: false

    CloseButton { objectName: "closeButton2" }
    ControlButton { objectName: "profilePath"; text: "P"; Place.at: Places.profilePath }
    CenterLine {}
    ButtonList { objectName: "savesList"; Place.at: Places.savesList }
    SectionHeader { objectName: "langEntryLastSave"; text: "Last selected slot"; Place.at: Places.langEntryLastSave }
    SavesLastSave { objectName: "lastSave"; elide: Text.ElideRight; Place.at: Places.lastSave }

    ButtonBar {
        columns: Places.savesBarColumns

        NavButton { objectName: "button_sadd"; tag: objectName; key: 30; text: "ADD CURRENT SAVE"; Place.at: Places.button_sadd }
        NavButton { objectName: "button_sdel"; tag: objectName; key: 211; text: "DELETE SELECTED"; Place.at: Places.button_sdel }
        NavButton { objectName: "button_sren"; tag: objectName; key: 19; text: "RENAME SELECTED"; Place.at: Places.button_sren }
        NavButton { objectName: "button_run2"; tag: "button_run"; key: 33; text: "RUN THE GAME"; Place.at: Places.button_run2 }
    }
}
