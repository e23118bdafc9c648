/*
 * Tries the dated backup no more than once and reloads the packages when their folder changes. One
 * watcher, created on first use, serves both the call that disarms it and the one that arms it
 * again. When it finds a change, it starts the coroutine that refreshes settings and packages
 * under the busy guard.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/library/DatedBackups.h"
#include "ModInstallerData/controller/library/PackageFolderWatcher.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Processes.h"

void MainClass::CreateBackup()
{
    // The flag is set before the copying starts, so a backup that throws is not tried again by a
    // later call.
    if (!std::exchange(backupCreated, true))
        DatedBackups(ModInstallerDataCore::Helpers::BaseDir() + BackupsFolder).Create(StartStamp);
}

void MainClass::KeepDatedBackup()
{
    Logging::Attempt("Can't make the dated backup.", [this] { CreateBackup(); });
}

PackageFolderWatcher& MainClass::PackageWatcher()
{
    if (!packageWatcher)
    {
        const PackageFolderWatcher::Client client{[this] { return Idle; },
                                                  [this] { StartHandler(OnModifiedFilesDirChanged()); }};
        packageWatcher = std::make_shared<PackageFolderWatcher>(Core->PackagesPath(), client);
    }
    return *packageWatcher;
}

void MainClass::StopWatchingModifiedFilesDir()
{
    PackageWatcher().Disarm();
}

QCoro::Task<> MainClass::WatchModifiedFilesDir()
{
    // Without the folder there is nothing to arm: the message is awaited first, and then the whole
    // process ends.
    if (!Platform::FolderExists(Core->PackagesPath()))
    {
        co_await Tell(Text::ErrorTitle, Text::PackageFolderMissing);
        Platform::ExitProcess(0);
    }
    PackageWatcher().Arm();
}

QCoro::Task<> MainClass::OnModifiedFilesDirChanged()
{
    const auto busy = Busy();
    Logging::Write("Refreshing packages...");
    HideHeaderPictureViewer();
    // The reload takes the selection from the file.
    if (std::exchange(selectionUnsaved, false))
        co_await SaveSettings();
    LoadSettings(true);
    co_await LoadPackages(false);
}
