import QtQuick
import UILibrary

// A button that shows the key of its shortcut.
Button {
    // The key's scan code, which the names of the key cap pictures carry.
    property int key
}
