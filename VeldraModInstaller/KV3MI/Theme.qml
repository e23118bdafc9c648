pragma Singleton
import QtQuick
import UILibrary

EditionTheme {
    readonly property string titleFont: "Korvath 3 Czech"

    readonly property color buttonCaption: "#556b74"
    readonly property color rowCaption: "#578491"
    // On the light band of a hovered, selected or conflicting row.
    readonly property color bandCaption: "#020e15"

    textFont: "TradeGothic LT"
    ui_mainColor: "#b7c9d0"
    ui_headerColor: "#5a8997"
    ui_textColor: "#6e7f89"
    descriptionBackground: "transparent"
    updateCaption: "u"
}
