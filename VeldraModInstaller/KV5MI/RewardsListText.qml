import QtQuick

BodyText {
    color: "#dcdcdc"
    font.pixelSize: 16
    // Stretches the dotted leader over the widest name column.
    font.wordSpacing: 2
}
