import QtQuick

BodyText {
    color: "#d3d3d3"
    font.pixelSize: 17
    horizontalAlignment: Text.AlignHCenter
}
