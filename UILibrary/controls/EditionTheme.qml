import QtQuick

// What the shared blocks and the controller ask of an edition's Theme.
QtObject {
    property color ui_mainColor
    property color ui_headerColor: "white"
    property color ui_textColor: "white"
    property color ui_red: "#d60000"

    property color descriptionBackground: "#3f000000"
    // Dims the window behind the picture viewer and the drop hint.
    property color dimming: "#bb000000"
    property url viewerMask: "Resources/Textures/viewer_mask.png"
    property real rowSpacing: 5
    property string updateCaption: "U"
    property string expandCaption: "<"
}
