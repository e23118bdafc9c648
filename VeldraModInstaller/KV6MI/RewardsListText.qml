import QtQuick

BodyText {
    font.pixelSize: 18
    leftPadding: 5
}
