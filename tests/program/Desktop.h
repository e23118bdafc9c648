#pragma once

#include <QPoint>
#include <QProcess>
#include <QSize>

/// An X server with a window manager. DISPLAY names it from now on.
class Desktop
{
public:
    explicit Desktop(QSize screen = {1920, 1080});
    ~Desktop();

    /// The ids of the visible windows with exactly this title.
    QStringList Windows(const QString& title) const;
    /// Waits for such a window; throws when none appears.
    QString AwaitWindow(const QString& title) const;
    void Press(const QString& window, const QString& key) const;
    /// `position` is within the window.
    void Click(const QString& window, QPoint position, int times = 1) const;
    /// Asks the window to close, as its user would through the window manager.
    void Close(const QString& window) const { Press(window, "alt+F4"); }
    /// Runs xdotool and returns what it printed.
    QString Do(const QStringList& arguments) const;

private:
    QProcess server;
    QProcess windowManager;
};
