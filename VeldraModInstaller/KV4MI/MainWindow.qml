import QtQuick
import UILibrary

EditionWindow {
    Panel {
        objectName: "mainGrid"

        Picture { id: background; objectName: "backgroundImage"; source: "Resources/Backgrounds/tx_mainmenu_kv4.jpg" }
        Picture { objectName: "snow"; stretch: Picture.Fill; backdrop: background }
        Foreground {
            Rectangle { color: "transparent"; border.color: "black" }
            Rectangle { color: "#66000000"; Place.height: 840; Place.vertical: Place.Top }
            // Pink headings and the grey placeholder would be lost in the bright part of the sky.
            GradientFill {
                stops: [[0, "#00000000"], [0.17, "#59000000"], [0.6, "#59000000"], [1, "#00000000"]]
                Place.at: ({ height: 640, vertical: Place.Top })
            }
            Picture {
                source: "Resources/Textures/Amberway_logo.png"
                Place.at: ({ margin: [30, 17, 0, 0], width: 80, height: 50, horizontal: Place.Left, vertical: Place.Top })
            }
            // The divider's brush stroke, laid on its side to make the rule under the title.
            CenterLine { rotation: 90; Place.at: ({ margin: [0, 80, 0, 820], width: 10, height: 1576 }) }
            Header_KVZ {
                objectName: "langEntryHeader"
                text: "KORVATH 4 MOD INSTALLER"
                verticalAlignment: Text.AlignBottom
                Place.at: ({ margin: [200, 15, 200, 0], vertical: Place.Top })

                DragArea { anchors.fill: parent }
            }
            Caption {
                objectName: "versionText"
                text: "Unknown version"
                font.pixelSize: 18
                Place.at: ({ margin: [120, 30, 1010, 0], vertical: Place.Top })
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
