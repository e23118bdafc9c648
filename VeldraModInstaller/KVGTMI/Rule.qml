import QtQuick

// A white line over its hard shadow.
Rectangle {
    color: "white"

    Rectangle { x: 2; y: 2; z: -1; width: parent.width; height: parent.height; color: "black" }
}
