import QtQuick

BodyText {
    color: "#d3d3d3"
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
