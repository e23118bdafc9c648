pragma Singleton
import QtQuick
import UILibrary

StandardPlaces {
    packageDescription: ({ margin: [0, 100, 27, 0], width: 945, height: 515, horizontal: Place.Right, vertical: Place.Top })
    searchBox: ({ margin: [25, 110, 0, 0] })
    packageList: ({ margin: [20, 170, 0, 60], width: 590, horizontal: Place.Left })
    packageOptionHeader: ({ margin: [630, 620, 27, 0], vertical: Place.Top })
    packageOptionScrollView: ({ margin: [0, 660, 20, 0], width: 952, height: 180, horizontal: Place.Right, vertical: Place.Top })
    optionScrollBar: ({})
    wikiList: ({ margin: [20, 100, 0, 60], width: 590, horizontal: Place.Left })

    closeButton: ({ margin: [0, 8, 10, 0] })
    minimizeButton: ({ margin: [0, 8, 60, 0] })
    expandButton: ({ margin: [0, 8, 110, 0] })
    updateButton: ({ margin: [0, 8, 160, 0] })
    expandMenu: ({ margin: [0, 3, 160, 0], width: 310, height: 60, horizontal: Place.Right, vertical: Place.Top })
    menuButton: ({})

    languageHeader: ({ margin: [20, 100, 990, 0], vertical: Place.Top })
    languageList: ({ margin: [20, 150, 0, 60], width: 590, horizontal: Place.Left })
    settingsList: ({ margin: [0, 470, 20, 85], width: 952, horizontal: Place.Right })

    editorList: ({ margin: [20, 170, 20, 60] })
    weaponNameWidth: 950

    savesList: wikiList
    lastSave: ({ margin: [640, 780, 27, 0], vertical: Place.Top })

    dialogControls: ({ width: 1090, height: 410 })
    dialog_header: ({ margin: [200, 85, 60, 0] })
    dialog_desc: ({ margin: [60, 200, 60, 60] })
    dialog_desc_short: ({ margin: [60, 200, 60, 132] })
    dialog_input: ({ margin: [60, 280, 0, 0] })
    dialogAnswers: ({ margin: [60, 345, 60, 20], horizontal: Place.Right })
    button_ok: ({ margin: [40, 0, 0, 0] })
    button_nok: button_ok
    button_cancel: dialogAnswers
    progressBar: ({ margin: [53, 58, 0, 0], width: 104, height: 104, horizontal: Place.Left, vertical: Place.Top })
}
