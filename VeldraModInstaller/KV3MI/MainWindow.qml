import QtQuick
import UILibrary

EditionWindow {
    Panel {
        objectName: "mainGrid"

        Picture { id: background; objectName: "backgroundImage"; source: "Resources/Backgrounds/tx_mainmenu_kv3.jpg" }
        SceneShade { id: shade; z: 0; depth: "#4000060c" }
        Picture { objectName: "snow"; stretch: Picture.Fill; backdrop: background; shade: shade }
        Foreground {
            Picture {
                source: "Resources/Textures/tx_mainmenu_intaglio_bg_kv3.png"
                stretch: Picture.Fill
                opacity: 0.8
                Place.at: ({ height: 840, vertical: Place.Top })
            }
            Picture {
                source: "Resources/Textures/tx_vert_kv3.png"
                Place.at: ({ margin: [485, 0, 0, 0], horizontal: Place.Left, vertical: Place.Top })
            }
            Rectangle { color: "transparent"; border.color: "black" }
            Picture {
                source: "Resources/Loading/tx_savingbutter.png"
                Place.at: ({ margin: [30, 15, 0, 0], width: 60, height: 60, horizontal: Place.Left, vertical: Place.Top })
            }
            Header_KVZ {
                objectName: "langEntryHeader"
                text: "korvath 3   mod installer"
                Place.at: ({ margin: [220, 10, 200, 0], vertical: Place.Top })
                // The font's letters sit high in their line.
                transform: Translate { y: 6 }

                DragArea { anchors.fill: parent }
            }
            ShadowLabel {
                objectName: "versionText"
                text: "Developer version"
                color: Theme.ui_mainColor
                font { family: Theme.textFont; pixelSize: 18 }
                shadow: Qt.point(0, 2)
                Place.at: ({ margin: [100, 35, 1000, 0], vertical: Place.Top })
            }

            PackageDescription {}
            Later { source: "FirstRunControls.qml" }
            MainControls {}
            Later { source: "WikiControls.qml" }
            Later { source: "SavesControls.qml" }
            Later { source: "PictureViewer.qml" }
        }
    }

    Later { source: "Dialog.qml" }
}
