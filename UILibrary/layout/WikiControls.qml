import QtQuick
import UILibrary

Panel {
    objectName: "wikiControls"
    Place.shown: false

    CloseButton { objectName: "button_wclose" }
    CenterLine {}
    ButtonList { objectName: "wic"; Place.at: Places.wikiList }
}
