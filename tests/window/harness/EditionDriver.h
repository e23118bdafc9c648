#pragma once

#include "VeldraModInstaller/window/ModInstallerWindowBase.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestGame.h"
#include "tests/window/harness/WindowDriver.h"

#include <QMimeData>

#include <functional>

/// A sample game that the program finds by itself, and the edition's real window on it.
class EditionDriver : public WindowDriver
{
public:
    explicit EditionDriver(GameType edition = GameType::KV5);
    explicit EditionDriver(const SampleGames::GameContents& contents);
    ~EditionDriver() override;

    /// Opens a window, as a new process would; an open one is dropped without saving.
    /// `atFirstFrame` runs as the window reports its first frame, before the window itself goes on from there.
    void Open(const QStringList& arguments = {}, const std::function<void()>& atFirstFrame = {});
    /// `Open`, then through the first-run panel if there is one, until the window waits for the user.
    void Start(const QStringList& arguments = {});
    /// Asks the window to close, and waits until it has saved and gone.
    void Close();

    /// Waits for a message, question or input with this title, and returns its text.
    QString AwaitDialog(Text title);
    /// The same, then clicks OK or the other button. Returns once the dialog has gone or made way for the next.
    QString Confirm(Text title) { return Answer(title, "button_ok"); }
    QString Decline(Text title) { return Answer(title, "button_nok"); }
    /// Waits until the controller has started, does no long operation and shows no dialog.
    void AwaitIdle();

    /// Drags the files, and a remote one, over the window. True when it would take them.
    bool Drag(const QStringList& paths);
    /// Drags the files over the window and lets go.
    void Drop(const QStringList& paths);

    /// Clicks a button of the expanding menu, which it opens when needed.
    void ClickInMenu(const QString& name) const;

    /// `Screenshot` under the name "<edition code>-<name>".
    void Screenshot(const QString& name) const;

    MainClass& Controller() const { return *Window->mainClass; }

    TestGame Game;
    /// What the video, the snow and the countdown go by.
    TestClock Time;
    std::unique_ptr<ModInstallerWindowBase> Window;

private:
    QMimeData dragged;

    QString Answer(Text title, const QString& button);
    bool AsksSomething() const;
    /// `Await` that also says what the dialog shows.
    void AwaitInWindow(const QString& what, const std::function<bool()>& condition) const;
};
