import QtQuick
import UILibrary

// The controls above a window's background and its snow, kept as one picture while something moves beneath them.
ForegroundBase {
    id: foreground

    default property alias content: controls.data

    // Once anything in it is opaque, Qt's software renderer leaves a kept picture black wherever it is empty; with a
    // hair of transparency nothing in it is.
    Panel { id: controls; opacity: foreground.kept ? 0.999 : 1 }
}
