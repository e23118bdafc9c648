import QtQuick
import UILibrary

// All that lies between the scene and the dialog.
Foreground {
    objectName: "dialogFadeGrid"

    Rectangle { color: "transparent"; border.color: "black" }
    Picture {
        source: "Resources/Textures/tx_mainmenu_intaglio_bg_o.png"
        stretch: Picture.Fill
        opacity: 0.5
        Place.at: ({ height: 840, vertical: Place.Top })
    }
    Picture {
        source: "Resources/Textures/orrin_icon.png"
        Place.at: ({ margin: [20, 10, 0, 0], width: 60, height: 60, horizontal: Place.Left, vertical: Place.Top })
    }
    Picture { source: "Resources/Textures/tx_top_line_o.png"; Place.at: ({ margin: [30, 55, 30, 0], vertical: Place.Top }) }
    PaintedText {
        property string styleClass

        objectName: "langEntryHeader"
        text: "ORRIN MOD INSTALLER"
        color: Theme.ui_mainColor
        font: Theme.titleFont(styleClass)
        alignment: Qt.AlignCenter
        shadow: Qt.point(0, 1)
        mask: "Resources/Textures/bg_nomad_nrm_o.png"
        Place.at: ({ margin: [200, 0, 200, 0], height: 70, vertical: Place.Top })

        DragArea { anchors.fill: parent }
    }
    SectionHeader {
        objectName: "versionText"
        text: "Unknown version"
        color: Theme.chalk
        font.pixelSize: 18
        Place.at: ({ margin: [90, 30, 1010, 0], vertical: Place.Top })
    }

    PackageDescription {}
    Later { source: "FirstRunControls.qml" }
    MainControls {}
    Later { source: "WikiControls.qml" }
    Later { source: "SavesControls.qml" }
    Later { source: "PictureViewer.qml" }
}
