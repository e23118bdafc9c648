pragma Singleton
import QtQuick
import UILibrary

StandardPlaces {
    packageDescription: ({ margin: [0, 90, 27, 0], width: 945, height: 480, horizontal: Place.Right, vertical: Place.Top })
    packageList: ({ margin: [26, 140, 0, 85], width: 570, horizontal: Place.Left })
    packageOptionHeader: ({ margin: [630, 575, 27, 0], vertical: Place.Top })
    packageOptionScrollView: ({ margin: [0, 620, 27, 0], width: 945, height: 200, horizontal: Place.Right, vertical: Place.Top })
    optionScrollBar: ({})
    wikiList: ({ margin: [26, 100, 0, 85], width: 570, horizontal: Place.Left })
    savesList: ({ margin: [26, 100, 0, 90], width: 570, horizontal: Place.Left })
    languageHeader: ({ margin: [33, 100, 680, 0], vertical: Place.Top })
    languageList: ({ margin: [26, 150, 0, 85], width: 570, horizontal: Place.Left })

    expandMenu: ({ margin: [0, 15, 175, 0], width: 305, height: 55, horizontal: Place.Right, vertical: Place.Top })
    menuButton: ({ margin: [5, 0, 0, 0] })

    dialogControls: ({ width: 1310, height: 350 })
    dialog_header: ({ margin: [30, 70, 670, 0] })
    dialog_desc: ({ margin: [690, 100, 30, 90] })
    dialog_desc_short: ({ margin: [690, 100, 30, 145] })
    dialog_input: ({ margin: [690, 210, 0, 0] })
    dialogAnswers: ({ margin: [690, 260, 0, 0] })
    button_ok: ({ margin: [0, 0, 40, 0] })
    button_nok: ({})
    button_cancel: ({ margin: [1080, 260, 0, 0] })
    progressBar: ({ margin: [688, 188, 0, 0], width: 124, height: 124, horizontal: Place.Left, vertical: Place.Top })

    function loadingPicture(x, y, size) {
        return { margin: [x, y, 0, 0], width: size, height: size, horizontal: Place.Left, vertical: Place.Top }
    }
}
