import QtQuick
import UILibrary

// Lies behind as much of the description as is written on: its small amber and red texts need a darker ground.
Rectangle {
    required property HtmlPanel page

    x: page.x - 8
    y: page.y
    width: page.width + 16
    height: Math.min(page.height, page.contentHeight + 8)
    color: "#b3140c04"
    Place.free: true
    Place.shown: page.visible && page.text !== ""
}
