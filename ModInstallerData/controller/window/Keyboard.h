#pragma once

#include <QSet>

/// For the UI thread only.
struct Keyboard
{
    /// The `Qt::Key`s that are held down. The window keeps it up to date.
    static inline QSet<int> PressedKeys;

    static bool IsAltDown() { return PressedKeys.contains(Qt::Key_Alt) || PressedKeys.contains(Qt::Key_AltGr); }
};
