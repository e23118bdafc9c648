import QtQuick
import UILibrary

// The desk with everything that lies on it, under the controls.
Panel {
    component Piece: Picture {
        Place.horizontal: Place.Left
        Place.vertical: Place.Top
    }

    component Tape: Piece {
        source: "Resources/Textures/scotchtape.png"
        rotation: 50
        Place.width: 50
        Place.height: 200
    }

    Picture { source: "Resources/Backgrounds/frame_color_scratch.png"; stretch: Picture.Fill; opacity: 0.5 }
    Picture { source: Theme.clouds; stretch: Picture.Fill }
    Piece {
        source: "Resources/Textures/notebook.png"
        stretch: Picture.Fill
        Place.at: ({ margin: [-20, -20, 0, 0], width: 1630, height: 1340 })
    }
    Piece { source: Theme.card; Place.at: ({ margin: [0, 10, 10, 0], width: 240, height: 80, horizontal: Place.Right }) }
    Tape { Place.at: ({ margin: [0, -15, 200, 0], horizontal: Place.Right }) }
    Piece { source: "Resources/Textures/logo_new_01.png"; Place.at: ({ margin: [126, 0, 0, 0], width: 660, height: 191 }) }
    Tape { Place.margin: [650, 20, 0, 0] }
    Tape { rotation: 150; Place.margin: [150, 20, 0, 0] }
    Piece { source: Theme.tanSheet; stretch: Picture.Fill; Place.at: ({ margin: [100, 140, 0, 0], width: 770, height: 1150 }) }
    Piece {
        source: Theme.paperClip
        rotation: 270
        Place.at: ({ margin: [550, 0, 0, 60], width: 200, height: 100, vertical: Place.Bottom })
    }
    Outline { border.width: 1 }
    Header_KVZ {
        objectName: "langEntryHeader"
        text: "Mod Installer"
        // Clear of the card behind the window buttons.
        rightPadding: 110
        Place.at: ({ margin: [790, 30, 140, 0], vertical: Place.Top })
    }
    Typed {
        objectName: "versionText"
        text: "Developer version"
        font.family: Theme.headingFont
        font.pixelSize: 18
        rotation: -5
        Place.at: ({ margin: [915, -5, 0, 0], vertical: Place.Top })
    }
}
