#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>

class QQuickWindow;

/// While it lives, the window is asked for a frame at every turn of the event loop, and the longest time without one
/// is kept: what the player sees of a window that is held up.
class FrameGaps
{
public:
    explicit FrameGaps(QQuickWindow& window);
    FrameGaps(const FrameGaps&) = delete;
    FrameGaps& operator=(const FrameGaps&) = delete;

    /// Up to now, in milliseconds: what a player would see on this machine as it is.
    qint64 Longest() const;
    /// Up to now, in milliseconds, less the time that the window's thread was ready to draw but waited for a processor:
    /// what the window itself held up, the same on a busy machine as on a quiet one.
    qint64 LongestHeld() const;
    /// Drawn since it was made.
    int Frames() const { return frames; }

private:
    qint64 HeldSinceLastFrame() const;

    QElapsedTimer sinceLastFrame;
    std::chrono::nanoseconds waitedAtLastFrame;
    qint64 longest = 0;
    qint64 longestHeld = 0;
    int frames = 0;
    QTimer asking;
    QObject watch;
};
