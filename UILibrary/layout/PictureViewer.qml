import QtQuick
import UILibrary

// The dimming layer, and over it the hint for a dragged file or a package's picture at full size.
Panel {
    // What an edition lays on the dimming layer.
    property alias backdrop: dimming.data
    readonly property bool hintShown: hint.visible

    Overlay { id: dimming; objectName: "headerPictureViewerBg"; background: Theme.dimming }

    Header_KVZ {
        id: hint
        objectName: "packageInstallText"
        text: "Drop the file here to install the package"
        wrapMode: Text.Wrap
        Place.at: Places.packageInstallText
        Place.shown: false
    }

    Picture {
        id: viewer

        signal clicked

        objectName: "headerPictureViewer"
        mask: Theme.viewerMask
        stretch: Picture.Fill
        Place.at: Places.headerPictureViewer
        Place.shown: false

        Button { anchors.fill: parent; onClicked: viewer.clicked() }
    }
}
