pragma Singleton
import QtQuick
import UILibrary

EditionTheme {
    readonly property string headingFont: "Dogtown Typewriter"
    readonly property string titleFont: "Punk Typewriter"
    readonly property string buttonFont: "TradeGothic LT"
    // The face that serves as the title font has unusually large letters for its size.
    readonly property real titleScale: 0.75

    readonly property url clouds: "Resources/Backgrounds/clouds.png"
    readonly property url tanSheet: "Resources/Textures/postit.png"
    readonly property url card: "Resources/Textures/ctbtnbg.png"
    readonly property url paperClip: "Resources/Textures/paperclip.png"
    readonly property url arrow: "Resources/Textures/pc_arrow.png"
    readonly property url rule: "Resources/Textures/brush_stroke.png"

    ui_mainColor: "black"
    ui_headerColor: "black"
    ui_textColor: "black"
    textFont: "Pellora Czech"
    descriptionBackground: "transparent"
    dimming: "#99000000"
    optionSpacing: 0
    updateCaption: "u"
    expandCaption: "+"
}
