import QtQuick

Rectangle {
    color: "#ee000000"
}
