#pragma once

#include <QObject>

#include <functional>

namespace Platform
{
/// Runs `destroyed` with the id of each native window that the window system destroys, on the UI thread, for as long
/// as `receiver` lives. A tool such as `xdotool windowclose` destroys a window without asking its program, which then
/// gets no close request. The program's own windows are reported as well when it destroys them itself.
void OnWindowDestroyed(QObject* receiver, std::function<void(quintptr window)> destroyed);
} // namespace Platform
