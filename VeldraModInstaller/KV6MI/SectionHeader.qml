import QtQuick
import UILibrary

Panel {
    property alias text: heading.text

    Place.height: 40

    TitleText { id: heading; font.pixelSize: 24; elide: Text.ElideRight; Place.margin: [10, 4, 10, 0] }
    Rule { color: Theme.ui_headerColor; Place.at: ({ margin: [0, 0, 0, 5], height: 3, vertical: Place.Bottom }) }
}
