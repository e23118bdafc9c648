pragma Singleton
import QtQuick
import UILibrary

StandardPlaces {
    packageDescription: ({ margin: [0, 127, 140, 0], width: 640, height: 470, horizontal: Place.Right, vertical: Place.Top })
    searchBox: ({ margin: [150, 180, 0, 0] })
    packageList: ({ margin: [150, 230, 0, 60], width: 590, horizontal: Place.Left })
    packageOptionHeader: ({ margin: [830, 600, 27, 0], vertical: Place.Top })
    packageOptionScrollView: ({ margin: [0, 640, 140, 0], width: 640, height: 200, horizontal: Place.Right, vertical: Place.Top })
    // Clear of the rows' arrows.
    optionScrollBar: ({ margin: [0, 35, -10, 35] })
    wikiList: packageList

    expandMenu: ({ margin: [0, 10, 175, 0], width: 305, height: 75, horizontal: Place.Right, vertical: Place.Top })
    menuButtons: ({ margin: [0, 10, 5, 0], horizontal: Place.Right, vertical: Place.Top })
    menuButton: ({ margin: [5, 0, 0, 0] })

    buttonBar: ({ margin: [10, 860, 10, 0] })
    button_ip_apply: ({ margin: [0, -10, 0, 0], horizontal: Place.Left })

    languageHeader: ({ margin: [150, 190, 900, 0], vertical: Place.Top })
    descriptionHeader: ({ margin: [830, 140, 27, 0], vertical: Place.Top })
    settingsHeader: ({ margin: [830, 480, 33, 0], vertical: Place.Top })
    settingsList: ({ margin: [0, 520, 140, 70], width: 640, horizontal: Place.Right })

    savesList: ({ margin: [150, 190, 0, 60], width: 590, horizontal: Place.Left })
    langEntryLastSave: ({ margin: [830, 750, 150, 0], vertical: Place.Top })
    lastSave: ({ margin: [830, 800, 150, 0], vertical: Place.Top })

    dialogControls: ({})
    dialog_header: ({ margin: [400, 200, 400, 0], height: 85, vertical: Place.Top })
    // A long message may take all the room down to the buttons.
    dialog_desc: ({ margin: [400, 290, 390, 260], horizontal: Place.Center })
    dialog_input: ({ margin: [0, 500, 0, 0], horizontal: Place.Center })
    dialogAnswers: ({ margin: [10, 650, 10, 0], horizontal: Place.Center, vertical: Place.Top })
    button_ok: ({ margin: [0, 0, 5, 0] })
    button_nok: ({ margin: [5, 0, 5, 0] })
    button_cancel: ({ margin: [5, 650, 0, 0], horizontal: Place.Center })
    progressBar: ({ margin: [0, 448, 0, 0], width: 124, height: 124, vertical: Place.Top })
}
