#include "VeldraModInstaller/app/SelectMI.h"

#include "ModInstallerDataCore/formats/Helpers.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/InstanceLock.h"
#include "ModInstallerDataCore/platform/Processes.h"
#include "VeldraModInstaller/window/ModInstallerWindowBase.h"

#include <QGuiApplication>
#include <QUuid>

namespace
{
std::unique_ptr<Platform::InstanceLock> instanceMutex;
std::unique_ptr<ModInstallerWindowBase> mainWindow;

void ShowExistingWindow(const Edition& edition)
{
    Platform::InstanceLock::AskHolderToShow(edition.MutexName());
}

bool TakeMutex(const Edition& edition)
{
    try
    {
        instanceMutex = Platform::InstanceLock::TryAcquire(edition.MutexName());
        if (instanceMutex)
            return true;
        ModInstallerDataCore::Helpers::ErrorMessage(
            edition.WindowTitle() + " is already running. Two instances of same Mod Installer can't be launched.");
        ShowExistingWindow(edition);
    }
    catch (const Error&)
    {
        Logging::WriteCaught("Cannot take the edition's instance lock.");
    }
    return false;
}
} // namespace

void SelectMI::Run(GameType game)
{
    // An identity of its own keeps each process apart in the taskbar.
    QGuiApplication::setDesktopFileName(QUuid::createUuid().toString(QUuid::WithoutBraces));

    const Edition* edition = Edition::Find(game);
    if (!edition || !TakeMutex(*edition))
        Platform::ExitProcess(0);

    Logging::Write("Directly launching " + edition->WindowTitle() + "...");
    mainWindow = std::make_unique<ModInstallerWindowBase>(game, Arguments(QCoreApplication::arguments()));
    instanceMutex->OnShowRequested([] { mainWindow->BringToFront(); });
    mainWindow->Open();
}
