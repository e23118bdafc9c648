import QtQuick

PlainText {
    font.pixelSize: 16
}
