import QtQuick

BodyText {
    font.pixelSize: 22
    lineHeight: 1.25
}
