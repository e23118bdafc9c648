import QtQuick
import UILibrary

// The editions in two columns of four, and over them the quick buttons of the savegame manager.
Panel {
    Place.vertical: Place.Bottom
    Place.height: 480

    Control {
        id: btns
        objectName: "btns"
        columns: 2

        Panel {
            stack: Panel.Vertical

            MenuButton { tag: "kv2"; imageLogoHeight: 75; choosing: btns.hovered; enabled: false }
            MenuButton { tag: "kv3"; imageLogoHeight: 70; choosing: btns.hovered }
            MenuButton { tag: "kv3nw"; imageLogoHeight: 110; choosing: btns.hovered; enabled: false }
            MenuButton { tag: "kv4"; imageLogoHeight: 70; choosing: btns.hovered }
        }
        Panel {
            Place.column: 1
            stack: Panel.Vertical

            MenuButton { tag: "kvo"; imageLogoHeight: 100; choosing: btns.hovered }
            MenuButton { tag: "kv5"; imageLogoHeight: 90; choosing: btns.hovered }
            MenuButton { tag: "kvgt"; imageLogoHeight: 110; choosing: btns.hovered }
            MenuButton { tag: "kv6"; imageLogoHeight: 70; choosing: btns.hovered }
        }
        // A disabled tile keeps the pointer to itself without being hovered, so these stand in for the two.
        Control { Place.margin: [0, 0, 0, 360] }
        Control { Place.margin: [0, 240, 0, 120] }
    }
    Panel {
        objectName: "btns2"

        AddBtn { objectName: "quick_1"; tag: "kv3"; column: 0; row: 1 }
        AddBtn { objectName: "quick_2"; tag: "kv4"; column: 0; row: 3 }
        AddBtn { objectName: "quick_3"; tag: "kvo"; column: 1; row: 0 }
        AddBtn { objectName: "quick_4"; tag: "kv5"; column: 1; row: 1 }
        AddBtn { objectName: "quick_5"; tag: "kvgt"; column: 1; row: 2 }
        AddBtn { objectName: "quick_6"; tag: "kv6"; column: 1; row: 3 }
    }
}
