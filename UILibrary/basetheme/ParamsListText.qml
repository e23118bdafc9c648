import QtQuick

TextBlock {
    font.pixelSize: 16
}
