import QtQuick

// A GenTextBlock in the accent colour.
GenTextBlock {
    color: Theme.ui_mainColor
}
