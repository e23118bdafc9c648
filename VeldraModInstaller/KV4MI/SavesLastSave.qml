import QtQuick

BodyText {
    font.pixelSize: 18
}
