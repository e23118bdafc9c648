#include "ModInstallerData/controller/MainClass.h"

#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/settings/FirstRunPanel.h"
#include "ModInstallerData/controller/settings/SettingsWriter.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/FolderLock.h"
#include "ModInstallerDataCore/platform/Processes.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "ModInstallerDataCore/platform/System.h"
#include "UILibrary/Controls.h"

#include <QDateTime>

#include <future>

namespace Helpers = ModInstallerDataCore::Helpers;

namespace
{
void ClearTempDir(const QString& folder)
{
    try
    {
        Platform::EmptyFolder(folder);
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught("Error when cleaning TEMP dir!");
    }
}

/// Within a `catch`.
QString LaunchFailureText()
{
    try
    {
        throw;
    }
    catch (const IoError& error)
    {
        if (error.Reason == IoError::Cause::NoRoom)
            return Languages::GetString(Text::LaunchFailedNoRoom, {{"folder", Helpers::BaseDir()}});
    }
    catch (const std::exception&)
    {
    }
    return Languages::GetString(Text::LaunchFailed, {{"reason", ExceptionText()}});
}

/// Within a `catch`. The log may lie on the disk that failed, so the user is told as well.
[[noreturn]] void EndAfterLaunchFailure()
{
    Logging::Write("Serious error during launch. Can't continue.");
    Logging::Write(ExceptionText());
    Helpers::ErrorMessage(LaunchFailureText());
    Platform::ExitProcess(0);
}
} // namespace

MainClass::MainClass(GameType game, const MainControls& controls, DialogDelegates dialogs, Arguments commandLine)
    : Controls(controls), CommandLine(std::move(commandLine)), Dialogs(std::move(dialogs)),
      settingsWriter(std::make_unique<SettingsWriter>())
{
    firstGameLook = std::async(std::launch::async, Platform::IsProcessRunning, Edition::Of(game).GameExe);
    try
    {
        ScaleWindow();
        Init(game);
        InitDescriptions();
        ChangeUI(LayoutMode::Main);
        Ui::SetText(Controls.versionText, "v" + Helpers::ProgramVersion);
        Ui::SetModel(Controls.ic, &PackageEntries);
    }
    catch (const std::exception&)
    {
        EndAfterLaunchFailure();
    }
}

MainClass::~MainClass()
{
    const bool wasCancelled = CoreClass::UserCancelled.exchange(true);
    AbandonTasks();
    CoreClass::UserCancelled = wasCancelled;
}

std::shared_ptr<void> MainClass::Busy()
{
    Idle = false;
    return std::shared_ptr<void>(nullptr, [this, held = longOperations.Hold()](void*) mutable {
        held.reset();
        Idle = longOperations.IsZero();
    });
}

void MainClass::Init(GameType game)
{
    // Other editions may be running, and using their temporary files; this one runs only once.
    Platform::SetTempSubfolder(Edition::Of(game).Code);
    TempFolder = Platform::TempFolder();
    ClearTempDir(TempFolder);
    // Closing a window does not wait for a download. A backup sync that puts its downloads in place holds the lock.
    Logging::Attempt({}, [] {
        const Platform::FolderLock lock(Helpers::BaseDir());
        Platform::RemoveUnfinishedReplacements(Helpers::BaseDir());
    });

    StartStamp = QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss");

    Core = std::make_unique<CoreClass>(game);
    Core->AssetFolder = Core->GameEdition.AssetFolder();
    SettingsName = SettingsBaseName = Core->GameEdition.SettingsName();
}

QCoro::Task<> MainClass::InitWindow(QQuickItem* wikiList)
{
    // The rest of the launch, which the window does not wait for to appear. It fails as the constructor does.
    try
    {
        // Before anything that could change a setting.
        CreateBackup();
        // For the credits and the install; the first-run panel has read it already. Each file is read whole.
        if (Core->LanguageList.empty())
            Core->LanguageList = Languages::GetAllLanguages();
        LoadMultithreadSettings();
        // A write-back that was stopped once its files counted is finished before the game or the panel reads them.
        Logging::Attempt({}, [this] {
            if (Platform::FolderExists(ProfileLocation))
                Platform::RemoveUnfinishedReplacements(ProfileLocation);
        });
    }
    catch (const std::exception&)
    {
        EndAfterLaunchFailure();
    }
    co_await DetectLaunchLocation();
    EnterCommandLineModes();
    co_await SelectPatchFile(false);
    co_await OpenCommandLineFiles();

    if (!SavesOnlyMode && !ScriptsOnlyMode)
    {
        WikiLoadPages(wikiList);
        co_await LoadPackages(false);
        LoadingTextsLoad();
        co_await Updater(true);
        StartHandler(RandomBackgroundVideo());
    }
    if (ScriptsOnlyMode)
        co_await LoadPackages(false);

    if (GameRunning)
        gamePollTimer.stop();
    if (EnableDiscordPresence)
        discordPresence.Connect(Core->Game, [this] { return GameRunning.load(); });
}

void MainClass::EnterCommandLineModes()
{
    SavesOnlyMode = StartsInSavesMode();
    if (SavesOnlyMode)
        Ui::Click(Controls.SavesButton);

    ScriptsOnlyMode = CommandLine["scripts"] == "true";
    if (ScriptsOnlyMode)
        Ui::Click(Controls.button_scripts);
}

QCoro::Task<> MainClass::CloseWindow()
{
    BeginClosing();
    co_await savesWritingBack.AwaitZero();
    if (SavesOnlyMode)
        co_await SavesSaveSettings();
    else if (!ScriptsOnlyMode)
        co_await SaveSettings();
    EndClosing();
}

void MainClass::CloseWithoutWindow()
{
    BeginClosing();
    // Its result is not seen: the process cannot end between two of its files, but its snapshot's name is not kept.
    if (!savesWritingBack.IsZero())
        AbandonTasks();
    if (!ScriptsOnlyMode)
        Logging::Attempt("Error when saving settings!", [this] { SaveSettingsNow(); });
    EndClosing();
}

void MainClass::BeginClosing()
{
    // A window that closes before the start has run still keeps what it found, but saves without it if need be.
    KeepDatedBackup();
    windowClosing = true;
}

void MainClass::EndClosing()
{
    discordPresence.Disconnect();
    Logging::Write("Proper Mod Installer exit.");
}
