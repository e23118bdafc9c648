import QtQuick
import UILibrary

// Where the shared blocks put their controls. An edition's Places lists the entries in which it differs. An entry goes
// to Place.at; what it does not name stays as the control's style class has it.
QtObject {
    property var packageDescription: ({ margin: [0, 90, 27, 0], width: 945, height: 430, horizontal: Place.Right, vertical: Place.Top })
    property var searchBox: ({ margin: [30, 90, 0, 0] })
    property var packageList: ({ margin: [26, 140, 0, 85], width: 580, horizontal: Place.Left })
    property var packageOptionHeader: ({ margin: [630, 525, 27, 0], vertical: Place.Top })
    property var packageOptionScrollView: ({ margin: [0, 570, 27, 0], width: 945, height: 200, horizontal: Place.Right, vertical: Place.Top })
    property var optionScrollBar: ({ margin: [0, 0, -5, 0] })
    property var wikiList: ({ margin: [26, 100, 0, 85], width: 580, horizontal: Place.Left })
    // Whether the CenterLine stands beside the wiki too.
    property bool wikiLine: true

    // The window buttons. Every panel's close button lies where the main view's does.
    property var closeButton: ({ margin: [0, 20, 30, 0] })
    property var minimizeButton: ({ margin: [0, 20, 80, 0] })
    property var expandButton: ({ margin: [0, 20, 130, 0] })
    property var updateButton: ({ margin: [0, 20, 180, 0] })
    property var expandMenu: ({ margin: [0, 15, 175, 0], width: 300, height: 50, horizontal: Place.Right, vertical: Place.Top })
    // The row of buttons within the menu, and each button within that row.
    property var menuButtons: ({ margin: [0, 5, 5, 0], horizontal: Place.Right, vertical: Place.Top })
    property var menuButton: ({ margin: [10, 0, 0, 0] })

    property var buttonBar: ({ margin: [10, 850, 10, 0] })
    property int mainBarColumns: 5
    // The conflicts button takes the same place.
    property var button_pack: ({ column: 0, horizontal: Place.Left })
    property var button_editor: ({ column: 1, horizontal: Place.Center })
    property var button_restore: ({ column: 2, horizontal: Place.Center })
    property var button_scripts: ({ column: 3, horizontal: Place.Center })
    property var button_run: ({ column: 4 })
    property var button_ip_apply: ({ horizontal: Place.Left })

    property var languageHeader: ({ margin: [26, 100, 1010, 0], vertical: Place.Top })
    property var languageList: packageList
    property var descriptionHeader: ({ margin: [630, 100, 33, 0], vertical: Place.Top })
    property var settingsHeader: ({ margin: [630, 420, 33, 0], vertical: Place.Top })
    property var settingsList: ({ margin: [0, 470, 27, 85], width: 945, horizontal: Place.Right })
    property var firstRunBar: buttonBar
    property var button_fi_continue: ({})

    property var editorSearchBox: searchBox
    property var editorList: ({ margin: [30, 140, 30, 90] })
    // Beside the list, where it covers no cell.
    property var editorScrollBar: ({ margin: [0, 0, -18, 0] })
    // With the margins of 2 above and below a row.
    property real editorRowHeight: 34
    property real rewardNameWidth: 1200
    property real weaponNameWidth: 800
    property real sightNameWidth: 700

    property var profilePath: minimizeButton
    property var savesList: ({ margin: [26, 100, 0, 80], width: 580, horizontal: Place.Left })
    property var langEntryLastSave: ({ margin: [630, 730, 27, 0], vertical: Place.Top })
    property var lastSave: ({ margin: [630, 780, 27, 0], vertical: Place.Top })
    property int savesBarColumns: 4
    property var button_sadd: ({ column: 0, horizontal: Place.Left })
    property var button_sdel: ({ column: 1, horizontal: Place.Left })
    property var button_sren: ({ column: 2, horizontal: Place.Left })
    property var button_run2: ({ column: 3 })

    property var packageInstallText: ({ margin: [100, 350, 100, 0], height: 200, vertical: Place.Top })
    property var headerPictureViewer: ({ margin: [100] })

    property var dialogControls: ({ width: 1000, height: 350 })
    property var dialog_header: ({ margin: [0, 0, 0, 269] })
    property var dialog_desc: ({ margin: [10, 62, 10, 181] })
    // The same text while the input box or the cancel button is shown.
    property var dialog_desc_short: dialog_desc
    property var dialog_input: ({ margin: [300, 120, 0, 0] })
    // The panel that holds the next two.
    property var dialogAnswers: ({})
    property var button_ok: ({ margin: [300, 200, 0, 0] })
    property var button_nok: ({ margin: [300, 245, 0, 0] })
    property var button_cancel: ({ margin: [300, 120, 0, 0] })
    // The ring's square, and room for its stroke.
    property var progressBar: ({ margin: [0, 154, 0, 0], width: 124, height: 124 })
}
