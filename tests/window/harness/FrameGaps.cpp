#include "tests/window/harness/FrameGaps.h"

#include <QQuickWindow>

#include <algorithm>

FrameGaps::FrameGaps(QQuickWindow& window)
{
    sinceLastFrame.start();
    QObject::connect(&window, &QQuickWindow::frameSwapped, &watch, [this] {
        longest = std::max(longest, sinceLastFrame.restart());
        ++frames;
    });
    QObject::connect(&asking, &QTimer::timeout, &window, &QQuickWindow::update);
    asking.start(0);
}

qint64 FrameGaps::Longest() const
{
    return std::max(longest, sinceLastFrame.elapsed());
}
