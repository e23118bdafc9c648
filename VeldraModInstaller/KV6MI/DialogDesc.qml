import QtQuick

BodyText {
    font.pixelSize: 22
}
