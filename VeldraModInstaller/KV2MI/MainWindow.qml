import QtQuick
import UILibrary

EditionWindow {
    Panel {
        objectName: "mainGrid"

        Notebook {}
        Picture { objectName: "snow"; stretch: Picture.Fill }
        // The video plays above it, in a place of its own.
        Foreground {
            DragArea { Place.at: ({ margin: [0, 0, 250, 0], height: 120, vertical: Place.Top }) }

            PackageDescription {}
            Later { source: "FirstRunControls.qml" }
            MainControls {}
            Later { source: "WikiControls.qml" }
            Later { source: "SavesControls.qml" }
        }
        Picture {
            objectName: "backgroundImage"
            stretch: Picture.Fill
            Place.at: ({ width: 500, height: 500, horizontal: Place.Left, vertical: Place.Top })
        }
        PictureViewer {
            id: viewer
            backdrop: [
                Picture { source: Theme.clouds; stretch: Picture.Fill; opacity: 0.75 },
                // The hint is typed in black, which the smoke would swallow.
                Picture {
                    source: Theme.card
                    stretch: Picture.Fill
                    Place.at: ({ margin: [60, 315, 50, 0], height: 280, vertical: Place.Top })
                    Place.shown: viewer.hintShown
                }
            ]
        }
    }

    Later { source: "Dialog.qml" }
}
