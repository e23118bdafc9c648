/*
 * Runs a private Xvfb display with openbox on it and drives its windows through the command-line
 * tools xdotool and wmctrl. The constructor starts the server first, reads the display number from
 * its output and puts it into the environment, so that the window manager, the tools and every
 * program started later inherit it. Windows are handed around as the id strings that xdotool
 * prints.
 */
#include "tests/program/Desktop.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Waiting.h"

#include <QHash>

Desktop::Desktop(QSize screen)
{
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // With -displayfd the server picks a free display number itself and writes it to the given
    // descriptor, here standard output, once it takes connections. Tests that run side by side
    // thus get displays of their own. -noreset keeps the server from resetting when its last
    // client leaves.
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"});
    if (!WaitUntil([this] { return server.canReadLine(); }))
        throw Error("Xvfb does not start: " + server.readAllStandardError());
    // The server prints the bare number and a line end, so "99\n" becomes ":99".
    qputenv("DISPLAY", ':' + server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");

    // A window that is mapped while openbox takes over the screen may stay unmapped for good. Openbox runs the command
    // once it manages windows; the signs that it leaves on the root window stand from the start of the take-over.
    windowManager.start("openbox", {"--sm-disable", "--startup", "echo managing"});
    if (!WaitUntil([this] { return windowManager.readLine().startsWith("managing"); }))
        throw Error("The window manager does not start: " + windowManager.readAllStandardError());
}

Desktop::~Desktop()
{
    // The window manager goes first, while the server that it is connected to still runs.
    for (QProcess* process : {&windowManager, &server})
    {
        process->terminate();
        process->waitForFinished();
    }
}

QStringList Desktop::Windows(const QString& title) const
{
    // xdotool takes the name as a regular expression; the anchors turn its substring search into a
    // match of the whole title. No match prints nothing, which gives an empty list.
    return Do({"search", "--onlyvisible", "--name", '^' + title + '$'}).split('\n', Qt::SkipEmptyParts);
}

QString Desktop::AwaitWindow(const QString& title) const
{
    QString window;
    // value(0) of an empty list is an empty string, which keeps the wait going. Of several matches
    // the first is taken.
    if (!WaitUntil([&] { return !(window = Windows(title).value(0)).isEmpty(); }))
        throw Error("No window is called " + title);
    return window;
}

void Desktop::Press(const QString& window, const QString& key) const
{
    // Window 0 is the current window: xdotool then types as a keyboard would, rather than sending
    // a synthetic event to one window. The key goes to whatever has the focus, so the activation
    // has to be complete first, hence --sync.
    Do({"windowactivate", "--sync", window, "key", "--window", "0", key});
}

QString Desktop::KeyName(Qt::Key key)
{
    // Qt's codes for these keys are their ASCII codes: Key_A is 0x41, "A", and becomes "a". In
    // upper case, xdotool would hold Shift as well.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QChar(key).toLower();
    static const QHash<Qt::Key, QString> names = {{Qt::Key_Space, "space"},        {Qt::Key_Return, "Return"},
                                                  {Qt::Key_Enter, "KP_Enter"},     {Qt::Key_Escape, "Escape"},
                                                  {Qt::Key_Delete, "Delete"},      {Qt::Key_Tab, "Tab"},
                                                  {Qt::Key_Backspace, "BackSpace"}};
    if (!names.contains(key))
        throw Error(QString("The X name of the key %1 is not known").arg(key, 0, 16));
    return names.value(key);
}

void Desktop::Click(const QString& window, QPoint position, int times) const
{
    Do({"windowactivate", "--sync", window, "mousemove", "--window", window, QString::number(position.x()),
        QString::number(position.y()), "click", "--repeat", QString::number(times), "--delay", "10", "1"});
}

void Desktop::Close(const QString& window) const
{
    // -i makes wmctrl read the argument as a window id instead of a part of a title.
    Run("wmctrl", {"-i", "-c", window});
}

QString Desktop::Do(const QStringList& arguments) const
{
    return Run("xdotool", arguments);
}

QString Desktop::Run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput().trimmed();
}
