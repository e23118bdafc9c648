import QtQuick
import UILibrary

Viewbox {
    component Note: Lab {
        Place.horizontal: Place.Right
    }

    implicitWidth: 1000
    implicitHeight: 600

    Rectangle { color: "#1e1e1e" }
    DragArea {
        Place.vertical: Place.Top
        Place.height: 35
    }
    ChromeBtn {
        objectName: "closeBtn"
        Accessible.name: "Close"

        Glyph { name: "cross"; tint: "#cccccc" }
    }
    ChromeBtn {
        objectName: "syncBtn"
        Place.margin: [0, 0, 50, 0]

        Glyph { name: "cloud"; tint: "#cccccc"; Place.margin: [0, 5, 0, 0]; Place.width: 22; Place.height: 22 }
    }
    Header { objectName: "appName"; Place.margin: [10, 10, 0, 0] }
    Lab { objectName: "appDesc"; Place.margin: [15, 60, 0, 0] }
    Button {
        id: link
        objectName: "link"
        Place.margin: [0, 40, 15, 0]
        Place.horizontal: Place.Right
        Place.vertical: Place.Top

        Lab { text: link.text; font.underline: true }
    }
    Note { objectName: "verTxt"; Place.margin: [0, 65, 15, 0] }
    Note { objectName: "verTxtUp"; Place.margin: [0, 90, 15, 0]; color: "#ff9900" }

    Tiles { objectName: "mainWnd" }

    Panel {
        objectName: "exceptionWnd"
        Place.shown: false

        TextArea { objectName: "errDetails"; Place.margin: [15, 250, 15, 70]; readOnly: true }
        Spinner {
            objectName: "loadingIcon"
            radius: 50
            thickness: 10
            Place.at: ({ margin: [500, 300, 0, 0], width: 50, height: 50, horizontal: Place.Left, vertical: Place.Top })
        }
        Lab { objectName: "communityName"; Place.margin: [15, 0, 0, 25]; Place.vertical: Place.Bottom; color: "#777777" }
        CornerButton { objectName: "buttonExcep1"; Place.margin: [0, 0, 145, 20] }
        CornerButton { objectName: "buttonExcep2"; Place.margin: [0, 0, 15, 20] }
    }

    Dialog { objectName: "dialog" }

    Rectangle {
        color: "transparent"
        border.color: "black"
    }
}
