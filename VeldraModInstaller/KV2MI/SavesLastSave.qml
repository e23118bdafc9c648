import QtQuick

Typed {}
