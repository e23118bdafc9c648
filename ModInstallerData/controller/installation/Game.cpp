/*
 * Finds, checks, starts and watches the game. SelectPatchFile drives the choice: it tries the
 * stored path, then GameFinder, then the user's pick, and puts each candidate through CheckGame.
 * RunTheGame and the poll timer both look for the game's process and pass the answer to
 * SetGameRunning, which keeps it in GameRunning and switches the buttons. StartGamePoll begins
 * that watch, and TakeControls applies the kept state to the controls it is given.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/conversation/Pickers.h"
#include "ModInstallerData/controller/installation/GameFinder.h"
#include "ModInstallerData/controller/installation/ResultMessages.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Processes.h"
#include "UILibrary/Controls.h"

#include <QQuickWindow>

using namespace std::chrono_literals;

namespace
{
constexpr auto GamePollPeriod = 5s;
/// How often to look for a game that has been started, a second apart.
constexpr int MostLooksAtStart = 61;

// The executable is taken by value, since the lambda refers to it while the coroutine is suspended
// and a caller's temporary could be gone by then.
QCoro::Task<bool> IsRunning(QString executable)
{
    const auto look = [&] { return Platform::IsProcessRunning(executable); };
    co_return co_await RunInBackground(look);
}

bool Start(const GameFolder& game)
{
    try
    {
        Platform::StartProcess(game.Executable(), game.Game().LaunchArguments, game.BinFolder());
        return true;
    }
    catch (const IoError&)
    {
        Logging::WriteCaught("Can't launch the game. Low permissions!");
        return false;
    }
}
} // namespace

QCoro::Task<> MainClass::DetectLaunchLocation()
{
    const LaunchLocation location = Core->DetectLaunchLocation();
    if (location == LaunchLocation::Fine)
        co_return;
    // Any location other than Fine and TempFolder gets the text about the game folder.
    const Text reason =
        location == LaunchLocation::TempFolder ? Text::LaunchedFromTempFolder : Text::LaunchedFromGameFolder;
    co_await Tell(Text::LaunchLocationTitle, reason);
    Platform::ExitProcess(0);
}

QCoro::Task<> MainClass::SelectPatchFile(bool pickFile)
{
    if (SavesOnlyMode || ScriptsOnlyMode)
        co_return;
    const auto busy = Busy();

    // A round ends the loop when the game passes, the folder is not writable or the user picks
    // nothing. Only a rejected game leads to another round, and with pickFile set each round goes
    // straight to the picker.
    for (bool retry = false;; retry = true)
    {
        if (!pickFile)
        {
            // The search is made only when the stored file is gone. A game found this way is saved
            // and checked once, and whatever the check says, the picker is not opened.
            if (!Platform::FileExists(Core->PatchFile) && SearchGame())
            {
                co_await SaveSettings();
                co_await CheckGame();
                co_return;
            }
            // On a retry the path has just been verified and rejected, so CheckGame(false) only
            // looks at the write permission and gives Rejected, which leads back to the picker
            // without a second verification.
            const GameCheck stored = co_await CheckGame(!retry);
            if (stored != GameCheck::Rejected)
                co_return;
        }

        if (!co_await PickGame())
            co_return;
        co_await SaveSettings();
        const GameCheck picked = co_await CheckGame();
        if (picked != GameCheck::Rejected)
            co_return;
    }
}

// Changes PatchFile as a side effect. A game that was found replaces it; a folder that was named
// but holds no game clears it; if no folder was named, the stored path stays.
bool MainClass::SearchGame()
{
    const GameFinder search(Core->GameEdition);
    if (search.Found())
        Core->PatchFile = search.Found()->PatchFile();
    else if (search.WasListed())
        Core->PatchFile.clear();
    return search.Found().has_value();
}

QCoro::Task<MainClass::GameCheck> MainClass::CheckGame(bool verify)
{
    // Asked first, so that a folder that can't be written to ends the matter before the
    // verification starts. NotWritable is also kept apart from Rejected because picking again is
    // the answer only to the latter.
    if (!co_await WritePermission())
        co_return GameCheck::NotWritable;
    if (!verify)
        co_return GameCheck::Rejected;
    const bool passed = co_await VerifyPatchFiles();
    co_return passed ? GameCheck::Passed : GameCheck::Rejected;
}

QCoro::Task<bool> MainClass::PickGame()
{
    try
    {
        const std::optional<GameFolder> expected = Core->LocatedGame();
        const Pickers::Request request{.Title = Languages::GetString(Text::GameNotFound, GameNames(Core->GameEdition)),
                                       .StartFolder = expected ? expected->BinFolder() : QString(),
                                       .TypeName = Core->GameExe,
                                       .Pattern = Core->GameExe};
        const QString executable = co_await Pickers::OpenFile(Controls.Window, request);
        if (executable.isEmpty())
            co_return false;
        // The game is kept as a stored path, in which a "\" of the picked path would be a separator.
        if (executable.contains('\\'))
            throw FormatError("The game's path " + executable + " holds a \"\\\"\"");
        Core->PatchFile = GameFinder::PatchFileOfExecutable(Core->GameEdition, executable);
        // What the last verification said was about another game.
        Core->ReadyToPack = false;
        co_return true;
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught();
    }
    // Reached only after an exception, as the try block returns on its other paths. The dialog
    // stands here because C++ does not allow co_await inside a catch handler.
    co_await Tell(Text::GamePickerFailedTitle, Text::GamePickerFailed);
    co_return false;
}

QCoro::Task<> MainClass::RunTheGame()
{
    const std::optional<GameFolder> game = Core->LocatedGame();
    if (!game || !Platform::FileExists(game->Executable()))
    {
        const LangRepl names = GameNames(Core->GameEdition);
        co_await Tell(Text::CannotRunGameTitle, Text::GameNotFound, names);
        co_return;
    }
    if (!Start(*game))
    {
        co_await Tell(Text::NoPermissionTitle, Text::NoPermission);
        co_return;
    }

    const auto busy = Busy();
    CoreClass::UserCancelled = false;
    co_await ShowLoading(Text::StartingGameTitle, Text::StartingGame);
    bool seen = false;
    // Each look comes after a wait of one second, so a game that never shows up holds the dialog
    // for at least 61 seconds. One that is seen at the third look ends the loop after about three.
    for (int look = 0; look < MostLooksAtStart && !seen; ++look)
    {
        co_await Delay(1s);
        seen = co_await IsRunning(Core->GameExe);
    }
    // Without this, the buttons would be live under the running game until the next poll.
    if (gamePollTimer.isActive())
        SetGameRunning(seen);
    co_await HideDialog();
}

void MainClass::StartGamePoll()
{
    // Sets the buttons now, as the timer's first tick comes only after GamePollPeriod, five
    // seconds later.
    SetGameRunning(firstGameLook.get());
    // To be called once: a lambda connection is added anew on each call, and every tick would then
    // start several looks.
    connect(&gamePollTimer, &QTimer::timeout, this, [this] { StartHandler(GameRunsTimer_Tick()); });
    gamePollTimer.start(GamePollPeriod);
}

QCoro::Task<> MainClass::GameRunsTimer_Tick()
{
    const bool running = co_await IsRunning(Core->GameExe);
    SetGameRunning(running);
}

void MainClass::TakeControls(const MainControls& controls)
{
    Controls = controls;
    // The options are a part that the window makes only after its first frame.
    Ui::SetModel(Controls.internalOptionsList, &OptionRows);
    // The controls are new and know nothing of the state found so far, so it is applied to them
    // again.
    SetGameRunning(GameRunning);
}

void MainClass::SetGameRunning(bool running)
{
    GameRunning = running;
    for (QQuickItem* button :
         {Controls.button_pack, Controls.button_restore, Controls.button_run, Controls.button_run2})
        Ui::SetEnabled(button, !running);
}
