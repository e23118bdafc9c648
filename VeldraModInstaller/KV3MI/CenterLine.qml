import QtQuick

// The divider is part of the window's artwork.
Item {}
