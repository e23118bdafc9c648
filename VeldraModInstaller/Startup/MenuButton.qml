import QtQuick
import UILibrary

// An edition's tile.
Button {
    id: tile

    property url imageBackground: "qrc:/Resources/Textures/bg_" + tag + ".jpg"
    property url imageLogo: "qrc:/Resources/Textures/logo_" + tag + ".png"
    property int imageLogoHeight
    property string notAvailTxt: "Not yet available"
    // The pointer is over one of the tiles.
    property bool choosing

    objectName: "btn" + tag.toUpperCase()
    Place.width: 500
    Place.height: 120
    Accessible.name: tag.toUpperCase()
    background: "#888888"
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

    Picture {
        source: tile.imageBackground
        stretch: Picture.UniformToFill
    }
    Picture {
        Place.height: tile.imageLogoHeight
        source: tile.imageLogo
        // Recedes behind the notice, which is written across it.
        opacity: tile.enabled ? 1 : 0.7
    }
    Rectangle {
        objectName: "op"
        color: "black"
        opacity: !tile.enabled || (tile.choosing && !tile.hovered) ? 0.5 : 0

        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    Label {
        objectName: "notAvail"
        Place.margin: [20, 0, 20, 0]
        Place.shown: !tile.enabled
        text: tile.notAvailTxt
        color: "#ff3333"
        style: Text.Outline
        styleColor: "#200000"
        font.family: "TitlingGothicFB"
        font.bold: true
        font.pixelSize: 45
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        rotation: -10
    }
    Rectangle {
        color: "transparent"
        border.color: "black"
    }
}
