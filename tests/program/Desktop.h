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
    /// `key` is an X key name, as xdotool takes it.
    void Press(const QString& window, const QString& key) const;
    void Press(const QString& window, Qt::Key key) const { Press(window, KeyName(key)); }
    /// `position` is within the window.
    void Click(const QString& window, QPoint position, int times = 1) const;
    /// Asks the window to close, as the window manager does for its user, and returns at once. Not by Alt+F4: the
    /// window may go on the press, and an X server that misses the releases holds the keys down for later windows.
    void Close(const QString& window) const;
    /// Runs xdotool and returns what it printed.
    QString Do(const QStringList& arguments) const;

private:
    static QString KeyName(Qt::Key key);
    static QString Run(const QString& tool, const QStringList& arguments);

    QProcess server;
    QProcess windowManager;
};
