#pragma once

#include "UILibrary/Controls.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

/// Draws the frames of a window's animations together. The snow shows a picture every 40 ms and the video one at its
/// own rate: each alone would have the window draw, so that with both it would draw half again as often. A picture that
/// is given a frame is drawn with the next frame of the window, which comes at most every 40 ms.
///
/// While they play, whatever else changes (a control under a moving pointer, a fade) is drawn with the window's next
/// frame too, instead of in frames of its own between them: each frame of the window costs the pictures beneath as
/// much as one of theirs.
class FramePacer : public QObject
{
public:
    static constexpr std::chrono::milliseconds Interval{40};

    FramePacer()
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout([this] { Draw(); });
        heldFrame.setSingleShot(true);
        heldFrame.setTimerType(Qt::PreciseTimer);
        heldFrame.callOnTimeout([this] {
            if (paced)
                paced->requestUpdate();
        });
    }

    /// `picture` has a new frame.
    void Changed(QQuickItem* picture)
    {
        Pace(picture->window());
        lastChange.start();
        if (std::ranges::none_of(changed, [picture](const QPointer<QQuickItem>& known) { return known == picture; }))
            changed.emplace_back(picture);
        if (timer.isActive())
            return;
        timer.start(std::max(Interval - Since(lastFrame), std::chrono::milliseconds(0)));
    }

    /// The window's next frame is drawn at once, while the pictures play too, with the frames that they have waiting:
    /// for a change that the player waits for, such as a description that has been composed, rather than one that
    /// moves. Held to the pace, it came up to 40 ms later, and the frame itself costs as much again beneath the
    /// pictures.
    void Hurry()
    {
        if (!paced)
            return;
        hurried = true;
        heldFrame.stop();
        paced->requestUpdate();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || watched != paced)
            return false;
        // Only while the pictures play: otherwise a change is drawn at once.
        const bool playing = lastChange.isValid() && Since(lastChange) < 2 * Interval;
        if (std::exchange(hurried, false))
        {
            // The pictures' next frames come with this one, and the pace goes on from it.
            if (timer.isActive())
            {
                timer.stop();
                Draw();
            }
        }
        else if (playing && windowFrame.isValid() && Since(windowFrame) < Interval)
        {
            if (!heldFrame.isActive())
                heldFrame.start(Interval - Since(windowFrame));
            return true;
        }
        windowFrame.start();
        return false;
    }

private:
    static std::chrono::milliseconds Since(const QElapsedTimer& clock)
    {
        return std::chrono::milliseconds(clock.isValid() ? clock.elapsed() : Interval.count());
    }

    void Pace(QQuickWindow* window)
    {
        if (window == paced)
            return;
        if (paced)
            paced->removeEventFilter(this);
        paced = window;
        if (paced)
            paced->installEventFilter(this);
    }

    void Draw()
    {
        lastFrame.start();
        for (const QPointer<QQuickItem>& picture : changed)
            if (picture)
                Ui::DrawFrame(picture);
        changed.clear();
    }

    QTimer timer;
    QElapsedTimer lastFrame;
    /// The last picture given, and the last frame that the window drew.
    QElapsedTimer lastChange;
    QElapsedTimer windowFrame;
    /// Asks the window for the frame that it was kept from drawing.
    QTimer heldFrame;
    QPointer<QQuickWindow> paced;
    std::vector<QPointer<QQuickItem>> changed;
    bool hurried = false;
};
