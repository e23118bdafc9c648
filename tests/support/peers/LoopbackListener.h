#pragma once

#include <QThread>

#include <functional>

/// Accepts connections on a free port of 127.0.0.1. It has a thread of its own, so a test may block in a request.
class LoopbackListener
{
public:
    /// Runs on the listener's thread and takes the socket over. Children of `owner` end with the listener.
    using Serve = std::function<void(qintptr socket, QObject* owner)>;

    explicit LoopbackListener(Serve serve);
    ~LoopbackListener();

    /// "127.0.0.1:port"
    QString Host() const { return host; }

private:
    QThread thread;
    QString host;
};
