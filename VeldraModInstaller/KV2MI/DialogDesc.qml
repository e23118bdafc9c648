import QtQuick

Typed {
    font.pixelSize: 25
}
