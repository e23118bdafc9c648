import QtQuick

BodyText {
    font.pixelSize: 18
    leftPadding: 5
    // Stands out from the pale top of an edited row.
    style: Text.Outline
    styleColor: "#99000000"
}
