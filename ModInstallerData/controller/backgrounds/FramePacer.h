#pragma once

#include "UILibrary/Controls.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <vector>

/// Draws the frames of a window's animations together. The snow shows a picture every 40 ms and the video one at its
/// own rate: each alone would have the window draw, so that with both it would draw half again as often. A picture that
/// is given a frame is drawn with the next frame of the window, which comes at most every 40 ms.
class FramePacer
{
public:
    static constexpr std::chrono::milliseconds Interval{40};

    FramePacer()
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout([this] { Draw(); });
    }

    /// `picture` has a new frame.
    void Changed(QQuickItem* picture)
    {
        if (std::ranges::none_of(changed, [picture](const QPointer<QQuickItem>& known) { return known == picture; }))
            changed.emplace_back(picture);
        if (timer.isActive())
            return;
        const auto since = std::chrono::milliseconds(lastFrame.isValid() ? lastFrame.elapsed() : Interval.count());
        timer.start(std::max(Interval - since, std::chrono::milliseconds(0)));
    }

private:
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
    std::vector<QPointer<QQuickItem>> changed;
};
