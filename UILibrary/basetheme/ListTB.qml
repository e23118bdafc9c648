import QtQuick

TextBlock {
    font.pixelSize: 14
}
