import QtQuick

// The dialog's buttons are the button bars' own.
NavButton {}
