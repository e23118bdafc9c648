/*
 * Sets up a sample game with its own clock and data file, opens the edition's window on it and
 * steers that window through its dialogs. The constructors prepare the game, Open makes the
 * window, and the other methods need that window to exist. Waiting goes through AwaitInWindow once
 * a window is open, so a step that never comes about ends in an exception that quotes the last
 * dialog. AwaitDialog recognises a dialog by its title, and Answer builds on it for both buttons.
 */
#include "tests/window/harness/EditionDriver.h"

#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <gtest/gtest.h>

EditionDriver::EditionDriver(GameType edition) : EditionDriver(SampleGames::StandardContents(edition)) {}

EditionDriver::EditionDriver(const SampleGames::GameContents& contents) : Game(contents)
{
    MainClass::TimeSource = Time.Source();
    Game.AddPrefix();
    Platform::CopyFileOver(KORVATH_MAIN_DATA_FILE, ModInstallerDataCore::Helpers::MainDataFilePath());
}

EditionDriver::~EditionDriver()
{
    // The source is static and would outlive Time, which it reads, so it is emptied before the
    // members go.
    MainClass::TimeSource = {};
}

void EditionDriver::Open(const QStringList& arguments, const std::function<void()>& atFirstFrame)
{
    // Assigning the new window alone would construct it while the old one still lived.
    Window.reset();
    Window = std::make_unique<ModInstallerWindowBase>(Game.Location.Game, Arguments(arguments));
    Drive(*Window);
    // Connected before the window opens, so that the first frame can't be missed. The direct
    // connection runs the function inside the signal, and the single shot drops it after one
    // frame.
    if (atFirstFrame)
        QObject::connect(Window.get(), &QQuickWindow::frameSwapped, Window.get(), atFirstFrame,
                         static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    Window->Open();
    Window->requestActivate();
    Await("the window", [this] { return Window->isExposed() && Window->isActive(); });
}

void EditionDriver::Start(const QStringList& arguments)
{
    Open(arguments);
    if (IsVisible("firstRunControls"))
        Click("button_fi_continue");
    // A question may come up before the start is complete, and then nothing goes on until the test
    // answers it, so either state ends the wait.
    AwaitInWindow("the start",
                  [this] { return AsksSomething() || (Window->HasStarted() && !Window->dialog.IsOpen()); });
}

void EditionDriver::Close()
{
    Window->close();
    AwaitInWindow("the window to close", [this] { return !Window->isVisible(); });
}

bool EditionDriver::AsksSomething() const
{
    return IsVisible("button_ok") && Item("button_ok")->isEnabled();
}

QString EditionDriver::AwaitDialog(Text title)
{
    AwaitInWindow(QString("the dialog %1").arg(static_cast<int>(title)), [&] {
        return AsksSomething() &&
               TextOf("dialog_header").compare(Languages::GetString(title), Qt::CaseInsensitive) == 0;
    });
    return TextOf("dialog_desc");
}

QString EditionDriver::Answer(Text title, const QString& button)
{
    const QString text = AwaitDialog(title);
    Click(button);
    // The click is handled before Click returns, and a button that took it is disabled by then.
    if (Item(button)->isEnabled())
        throw Error("The click did not reach " + button);
    // Since the button was just seen disabled, finding it enabled again means that a next dialog
    // is using it.
    AwaitInWindow("the dialog to close", [&] { return !Window->dialog.IsOpen() || Item(button)->isEnabled(); });
    return text;
}

void EditionDriver::AwaitIdle()
{
    AwaitInWindow("the window to be idle",
                  [this] { return Window->HasStarted() && Controller().Idle && !Window->dialog.IsOpen(); });
}

void EditionDriver::AwaitInWindow(const QString& what, const std::function<bool()>& condition) const
{
    if (!WaitUntil(condition))
    {
        throw Error(QString("Waited in vain for %1. The last dialog was \"%2\": %3")
                        .arg(what, TextOf("dialog_header"), TextOf("dialog_desc")));
    }
}

void EditionDriver::ClickInMenu(const QString& name) const
{
    if (!IsVisible(name))
        Click("expandButton");
    Click(name);
}

void EditionDriver::Screenshot(const QString& name) const
{
    WindowDriver::Screenshot(Edition::Of(Game.Location.Game).Code + '-' + name);
}

bool EditionDriver::Drag(const QStringList& paths)
{
    // The remote address stands in every drag, so Drag with no paths offers nothing but a file
    // that isn't local.
    QList<QUrl> items = {QUrl("https://example.org/remote.k3")};
    for (const QString& path : paths)
        items << QUrl::fromLocalFile(path);
    // The events hold only a pointer to this data, and Drop sends the same data again after Drag
    // has returned, so it is a member.
    dragged.setUrls(items);
    QDragEnterEvent enter({400, 400}, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(Window.get(), &enter);
    return enter.isAccepted();
}

void EditionDriver::Drop(const QStringList& paths)
{
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(Drag(paths));
    QDropEvent drop({400, 400}, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::NoButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(Window.get(), &drop);
    // Shift is held and a move is on offer, yet the window has to settle on copying.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}
