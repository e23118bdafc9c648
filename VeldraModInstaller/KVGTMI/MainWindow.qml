import QtQuick
import UILibrary

EditionWindow {
    Panel {
        objectName: "mainGrid"

        Picture { id: background; objectName: "backgroundImage"; source: "Resources/Backgrounds/tx_mainmenu_kvgt.jpg" }
        Picture { objectName: "snow"; stretch: Picture.Fill; backdrop: background }
        Foreground {
            Picture {
                source: "Resources/Textures/tx_mainmenu_intaglio_bg_gt.png"
                Place.at: ({ height: 840, vertical: Place.Top })
            }
            Emblem { Place.at: ({ margin: [30, 17, 0, 0], width: 80, height: 50, horizontal: Place.Left, vertical: Place.Top }) }
            Rule { Place.at: ({ margin: [30, 70, 30, 0], height: 3, vertical: Place.Top }) }
            Header_KVZ {
                objectName: "langEntryHeader"
                text: "Grey Tide Mod Installer"
                Place.at: ({ margin: [200, 15, 200, 0], vertical: Place.Top })

                DragArea { anchors.fill: parent }
            }
            BodyText {
                objectName: "versionText"
                text: "Unknown version"
                color: "white"
                font.pixelSize: 18
                Place.at: ({ margin: [100, 30, 1030, 0], vertical: Place.Top })
            }
            Picture {
                source: "Resources/Textures/BE32EA46D11EF205.png"
                stretch: Picture.UniformToFill
                Place.at: ({ margin: [-2, 845, -2, 0], height: 55, vertical: Place.Top })
            }
            PlainText {
                objectName: "editorListColumnDesc"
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
