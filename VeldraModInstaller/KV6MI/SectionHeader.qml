import QtQuick
import UILibrary

Panel {
    property alias text: heading.text

    Place.height: 40

    GradientFill {
        from: Qt.point(0, 0)
        to: Qt.point(1, 0)
        stops: [[0.2, "#80140c04"], [0.7, "#00140c04"]]
        Place.margin: [0, 0, 0, 8]
    }
    TitleText { id: heading; font.pixelSize: 24; elide: Text.ElideRight; Place.margin: [10, 4, 10, 0] }
    Rule { color: Theme.ui_headerColor; Place.at: ({ margin: [0, 0, 0, 5], height: 3, vertical: Place.Bottom }) }
}
