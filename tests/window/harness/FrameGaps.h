#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QQuickWindow;

/// While it lives, the window is asked for a frame at every turn of the event loop, and the longest time without one
/// is kept: what the player sees of a window that is held up.
class FrameGaps
{
public:
    explicit FrameGaps(QQuickWindow& window);
    FrameGaps(const FrameGaps&) = delete;
    FrameGaps& operator=(const FrameGaps&) = delete;

    /// Up to now, in milliseconds.
    qint64 Longest() const;
    /// Drawn since it was made.
    int Frames() const { return frames; }

private:
    QElapsedTimer sinceLastFrame;
    qint64 longest = 0;
    int frames = 0;
    QTimer asking;
    QObject watch;
};
