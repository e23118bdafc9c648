import QtQuick
import UILibrary

EditionWindow {
    // It takes the dialog's style class, because here the main screen fades too.
    Panel {
        property alias styleClass: dialog.styleClass

        objectName: "parentGrid"

        Panel {
            objectName: "mainGrid"

            Picture { id: background; objectName: "backgroundImage"; source: "Resources/Backgrounds/tx_mainmenu_kvo.jpg" }
            Picture { objectName: "snow"; stretch: Picture.Fill; backdrop: background }
            MainScreen {
                Keyframes on opacity { when: dialog.opening; duration: 100; frames: [[100, 0]] }
            }
        }

        Dialog { id: dialog }
    }
}
