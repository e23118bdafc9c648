import QtQuick

NavButton {}
