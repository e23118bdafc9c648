import QtQuick

DialogHeader {
    font.pixelSize: 23
    horizontalAlignment: Text.AlignLeft
}
