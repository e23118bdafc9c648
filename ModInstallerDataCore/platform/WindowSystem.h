#pragma once

#include <QObject>

#include <functional>

struct xcb_connection_t;

namespace Platform
{
/// Runs `destroyed` with the id of each native window that the window system destroys, on the UI thread, for as long
/// as `receiver` lives. A tool such as `xdotool windowclose` destroys a window without asking its program, which then
/// gets no close request. The program's own windows are reported as well when it destroys them itself.
void OnWindowDestroyed(QObject* receiver, std::function<void(quintptr window)> destroyed);

/// Runs `lost` on the UI thread when Qt's connection to the X server breaks (`xkill`, a server that ends), at the
/// moment Qt notices and before it calls `exit`, which would destroy what is static under the windows that still
/// live. `lost` cannot wait for events or answers any more, and ends the process itself. Call it once.
void OnWindowSystemLost(xcb_connection_t* connection, std::function<void()> lost);
} // namespace Platform
