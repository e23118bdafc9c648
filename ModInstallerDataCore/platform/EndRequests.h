#pragma once

#include <QObject>

#include <functional>

namespace Platform
{
/// Runs `requested` on the event loop of the UI thread whenever the process is asked to end by SIGTERM (a `kill`, the
/// end of a desktop session) or SIGHUP (its terminal gone), for as long as `receiver` lives. From the first call on,
/// those signals no longer end the process by themselves. Call it on the UI thread.
void OnEndRequested(QObject* receiver, std::function<void()> requested);
} // namespace Platform
