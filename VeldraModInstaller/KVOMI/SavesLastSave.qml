import QtQuick

BoldText {
    font.pixelSize: 18
}
