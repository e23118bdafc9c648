import QtQuick
import UILibrary

// The choice of language and settings file. No language is known yet, so its texts are English.
Panel {
    objectName: "firstRunControls"
    Place.shown: false

    CloseButton { objectName: "closeFRButton" }
    CenterLine {}
    SectionHeader { text: "Select language"; Place.at: Places.languageHeader }
    ButtonList { objectName: "fric_langs"; Place.at: Places.languageList }
    SectionHeader { text: "Description"; Place.at: Places.descriptionHeader }
    SectionHeader { objectName: "fi_settings_header"; text: "Select settings file"; Place.at: Places.settingsHeader }
    ButtonList { objectName: "fric_settings"; Place.at: Places.settingsList }

    Panel {
        Place.at: Places.firstRunBar

        NavButton { objectName: "button_fi_continue"; key: 33; text: "CONTINUE"; Place.at: Places.button_fi_continue }
    }
}
