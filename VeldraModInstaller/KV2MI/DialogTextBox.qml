import QtQuick

TextBox {}
