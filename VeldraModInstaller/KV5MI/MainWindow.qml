import QtQuick
import UILibrary

EditionWindow {
    Panel {
        objectName: "mainGrid"

        Picture {
            id: background
            objectName: "backgroundImage"
            source: "Resources/Backgrounds/tx_mainmenu_kv5.jpg"
            Place.at: ({ width: 1600, height: 900, horizontal: Place.Left, vertical: Place.Top })
        }
        Picture { objectName: "snow"; stretch: Picture.Fill; backdrop: background }
        Foreground {
            Picture {
                source: "Resources/Textures/tx_mainmenu_intaglio_bg.png"
                stretch: Picture.Fill
                Place.at: ({ height: 840, vertical: Place.Top })
            }
            Picture {
                source: "Resources/Textures/tx_mainmenu_header_1.png"
                Place.at: ({ margin: [30, 17, 0, 0], width: 80, height: 50, horizontal: Place.Left, vertical: Place.Top })
            }
            Picture {
                source: "Resources/Textures/tx_top_line.png"
                Place.at: ({ margin: [30, 70, 30, 0], height: 10, vertical: Place.Top })
            }
            Header_KVZ {
                objectName: "langEntryHeader"
                text: "KORVATH 5 MOD INSTALLER"
                Place.at: ({ margin: [200, 25, 200, 0], vertical: Place.Top })

                DragArea { anchors.fill: parent }
            }
            BodyText {
                objectName: "versionText"
                text: "Unknown version"
                Place.at: ({ margin: [130, 35, 1000, 0], vertical: Place.Top })
            }
            Rectangle { color: "#bb000000"; Place.margin: [0, 850, 0, 0] }
            BodyText {
                objectName: "editorListColumnDesc"
                // Above the editors' shade.
                z: 1
                color: "#dcdcdc"
                horizontalAlignment: Text.AlignRight
                Place.at: ({ margin: [500, 100, 40, 0], vertical: Place.Top })
            }

            PackageDescription {}
            Later { source: "FirstRunControls.qml" }
            MainControls { moreButtons: EditorsButton {} }
            Later { source: "WikiControls.qml" }
            Later { source: "Editors.qml" }
            Later { source: "SavesControls.qml" }
            Later { source: "PictureViewer.qml" }
        }
    }

    Later { source: "Dialog.qml" }
}
