import QtQuick

BoldText {
    font.pixelSize: 35
}
