#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QTimer>

#include <functional>
#include <vector>

/// While it lives, the window is asked for a frame at every turn of the event loop, and `look` takes down what each
/// frame shows, as the window hands its items over to be drawn. A state that lasts for a turn is seen in a frame.
template <typename State>
class FramesSeen
{
public:
    FramesSeen(QQuickWindow& window, std::function<State()> look) : look(std::move(look))
    {
        // The window's thread waits meanwhile, whichever thread draws.
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &watch, [this] { seen.push_back(this->look()); },
            Qt::DirectConnection);
        QObject::connect(&asking, &QTimer::timeout, &window, &QQuickWindow::update);
        asking.start(0);
    }
    FramesSeen(const FramesSeen&) = delete;
    FramesSeen& operator=(const FramesSeen&) = delete;

    const std::vector<State>& Seen() const { return seen; }
    void Forget() { seen.clear(); }

private:
    std::function<State()> look;
    std::vector<State> seen;
    QTimer asking;
    QObject watch;
};
