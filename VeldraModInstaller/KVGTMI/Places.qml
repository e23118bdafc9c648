pragma Singleton
import QtQuick
import UILibrary

StandardPlaces {
    packageDescription: ({ margin: [0, 90, 27, 0], width: 945, height: 480, horizontal: Place.Right, vertical: Place.Top })
    packageList: ({ margin: [26, 150, 0, 70], width: 580, horizontal: Place.Left })
    packageOptionHeader: ({ margin: [630, 575, 27, 0], vertical: Place.Top })
    packageOptionScrollView: ({ margin: [0, 610, 27, 0], width: 945, height: 220, horizontal: Place.Right, vertical: Place.Top })
    wikiList: ({ margin: [26, 100, 0, 70], width: 580, horizontal: Place.Left })
    wikiLine: false
    languageHeader: ({ margin: [26, 100, 680, 0], vertical: Place.Top })

    editorList: ({ margin: [30, 150, 30, 80] })
    rewardNameWidth: 800

    langEntryLastSave: ({ margin: [630, 735, 27, 0], vertical: Place.Top })
    lastSave: ({ margin: [630, 790, 27, 0], vertical: Place.Top })

    dialog_desc: ({ margin: [10, 74, 10, 169] })
    dialog_desc_short: ({ margin: [10, 74, 10, 218] })
    dialog_input: ({ margin: [300, 141, 0, 0] })
    button_ok: ({ margin: [200, 200, 0, 0] })
    button_nok: ({ margin: [200, 265, 0, 0] })
    button_cancel: ({ margin: [200, 135, 0, 0] })
    progressBar: ({ margin: [0, 177, 0, 0], width: 104, height: 104 })
}
