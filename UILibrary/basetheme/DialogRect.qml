import QtQuick

Field {
    color: "#181818"
    radius: 8
}
