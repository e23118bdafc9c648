import QtQuick

Typed {
    font.family: Theme.headingFont
    font.pixelSize: 30
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    elide: Text.ElideRight
}
