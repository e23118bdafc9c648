import QtQuick

// What the shared blocks and the controller ask of an edition's Theme.
QtObject {
    property color ui_mainColor
    property color ui_headerColor: "white"
    property color ui_textColor: "white"
    property color ui_red: "#d60000"

    // For the style classes that an edition takes from UILibrary/layout.
    property string textFont
    property color caption: "#f5f5f5"
    // The translucent black of rows and buttons.
    property color strip: "#4d000000"
    property color scrollThumb: "white"
    property real outlineWidth: 2
    property string keyCap: "Resources/Keybindings/tx_key_%1.png"

    property color descriptionBackground: "#3f000000"
    // Dims the window behind the picture viewer and the drop hint.
    property color dimming: "#bb000000"
    property url viewerMask: "Resources/Textures/viewer_mask.png"
    property real rowSpacing: 5
    property real optionSpacing: 5
    property string updateCaption: "U"
    property string expandCaption: "<"
}
