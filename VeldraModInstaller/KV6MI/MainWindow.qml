import QtQuick
import UILibrary

EditionWindow {
    component VersionText: TitleText {
        font.pixelSize: 14
        font.letterSpacing: 1
        Place.margin: [30, 70, 30, 0]
        Place.vertical: Place.Top
    }

    Panel {
        objectName: "mainGrid"

        Picture { id: background; objectName: "backgroundImage"; source: "Resources/Backgrounds/tx_mainmenu_kv6.jpg" }
        // The sunlit stone is as pale as the letters, and the headings on the right have no box.
        GradientFill {
            id: shade
            from: Qt.point(0, 0)
            to: Qt.point(1, 0)
            stops: [[0, "#20281000"], [0.25, "#48281000"], [0.42, "#66281000"], [1, "#66281000"]]
        }
        Picture { objectName: "snow"; stretch: Picture.Fill; backdrop: background; shade: shade }
        Foreground {
            Picture {
                source: "Resources/Textures/tx_logo.png"
                Place.at: ({ margin: [30, 10, 0, 0], width: 50, height: 50, horizontal: Place.Left, vertical: Place.Top })
            }
            Rectangle { color: "transparent"; border.color: "black" }
            Rule { color: Theme.ui_headerColor; Place.margin: [0, 65, 0, 0] }
            Rule { color: Theme.ui_headerColor; Place.margin: [0, 90, 0, 0] }
            Header_KVZ {
                objectName: "langEntryHeader"
                text: "KORVATH 6 MOD INSTALLER"
                Place.at: ({ margin: [200, -4, 200, 0], vertical: Place.Top })

                DragArea { anchors.fill: parent }
            }
            VersionText { objectName: "versionText"; text: "Unknown version"; Place.horizontal: Place.Left }
            VersionText { text: Theme.serial; Place.horizontal: Place.Right }

            DescriptionShade { page: description }
            PackageDescription { id: description }
            Later { source: "FirstRunControls.qml" }
            MainControls { moreButtons: EditorsButton {} }
            Later { source: "WikiControls.qml" }
            Later { source: "SavesControls.qml" }
            Later { source: "Editors.qml" }
            BodyText {
                objectName: "editorListColumnDesc"
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                Place.at: ({ margin: [500, 110, 40, 0], vertical: Place.Top })
            }
            Later { source: "PictureViewer.qml" }
        }
    }

    Later { source: "Dialog.qml" }
}
