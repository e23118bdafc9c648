pragma Singleton
import QtQuick
import UILibrary

StandardPlaces {
    packageDescription: ({ margin: [0, 90, 27, 0], width: 945, height: 490, horizontal: Place.Right, vertical: Place.Top })
    packageList: ({ margin: [26, 145, 0, 70], width: 580, horizontal: Place.Left })
    packageOptionHeader: ({ margin: [630, 590, 27, 0], vertical: Place.Top })
    packageOptionScrollView: ({ margin: [0, 630, 27, 0], width: 945, height: 200, horizontal: Place.Right, vertical: Place.Top })
    wikiList: ({ margin: [26, 100, 0, 70], width: 580, horizontal: Place.Left })

    buttonBar: ({ margin: [10, 840, 10, 1] })
    mainBarColumns: 4
    button_pack: ({ column: 0, horizontal: Place.Center })
    button_restore: ({ column: 1, horizontal: Place.Center })
    button_scripts: ({ column: 2, horizontal: Place.Center })
    button_run: ({ column: 3, horizontal: Place.Center })

    languageHeader: ({ margin: [33, 100, 680, 0], vertical: Place.Top })
    languageList: ({ margin: [26, 150, 0, 85], width: 580, horizontal: Place.Left })

    savesList: ({ margin: [26, 100, 0, 65], width: 580, horizontal: Place.Left })
    langEntryLastSave: ({ margin: [630, 745, 27, 0], vertical: Place.Top })
    lastSave: ({ margin: [630, 800, 27, 0], vertical: Place.Top })
    button_sadd: button_pack
    button_sdel: button_restore
    button_run2: button_run

    dialogControls: ({ width: 1310, height: 850 })
    dialog_header: ({ margin: [0, 242, 0, 0], horizontal: Place.Center, vertical: Place.Top })
    dialog_desc: ({ margin: [10, 343, 10, 447], height: 120 })
    dialog_desc_short: ({ margin: [10, 343, 10, 457], height: 110 })
    dialog_input: ({ margin: [0, 460, 0, 0], horizontal: Place.Center })
    dialogAnswers: ({ margin: [200, 510, 200, 242], horizontal: Place.Center })
    button_ok: ({ margin: [0, 0, 10, 0] })
    button_nok: ({ margin: [10, 0, 0, 0] })
    button_cancel: ({ margin: [0, 400, 0, 0], horizontal: Place.Center, vertical: Place.Top })
    // Around the prayer wheel.
    progressBar: ({ margin: [605, 500, 605, 250], width: 124, height: 124 })
}
