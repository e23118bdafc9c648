import QtQuick
import UILibrary

Panel {
    objectName: "wikiControls"
    Place.shown: false

    CloseButton { objectName: "button_wclose" }
    CenterLine { Place.shown: Places.wikiLine }
    ButtonList { objectName: "wic"; Place.at: Places.wikiList }
}
