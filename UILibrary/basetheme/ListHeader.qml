import QtQuick

TextBlock {
    font.pixelSize: 15
    font.bold: true
}
