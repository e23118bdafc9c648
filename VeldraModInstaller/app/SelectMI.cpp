/*
 * Starts one edition in this process, or ends the process when that cannot be done. Run looks the
 * edition up, takes the lock named after it, and only then builds and opens the window. A process
 * that finds the lock taken reports this and asks the holder to show itself, which the holder
 * answers by bringing its window to the front.
 */
#include "VeldraModInstaller/app/SelectMI.h"

#include "ModInstallerDataCore/formats/DesktopHooks.h"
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
void ShowExistingWindow(const Edition& edition)
{
    Platform::InstanceLock::AskHolderToShow(edition.MutexName());
}

std::unique_ptr<Platform::InstanceLock> TakeMutex(const Edition& edition)
{
    try
    {
        if (auto instanceMutex = Platform::InstanceLock::TryAcquire(edition.MutexName()))
            return instanceMutex;
        ModInstallerDataCore::Helpers::ErrorMessage(
            edition.WindowTitle() + " is already running. Two instances of same Mod Installer can't be launched.");
        ShowExistingWindow(edition);
    }
    catch (const Error&)
    {
        // Falls through to the null result, so an error here ends the process just as a lock held
        // elsewhere does.
        Logging::WriteCaught("Cannot take the edition's instance lock.");
    }
    return nullptr;
}
} // namespace

SelectMI::EditionInstance::EditionInstance() = default;
SelectMI::EditionInstance::EditionInstance(EditionInstance&&) noexcept = default;
SelectMI::EditionInstance& SelectMI::EditionInstance::operator=(EditionInstance&&) noexcept = default;
SelectMI::EditionInstance::~EditionInstance() = default;

SelectMI::EditionInstance SelectMI::Run(GameType game)
{
    // An identity of its own keeps each process apart in the taskbar.
    QGuiApplication::setDesktopFileName(QUuid::createUuid().toString(QUuid::WithoutBraces));

    const Edition* edition = Edition::Find(game);
    EditionInstance instance;
    if (edition)
        instance.InstanceMutex = TakeMutex(*edition);
    // This also catches an unknown game, whose edition is null, so the lines below can use the
    // edition without a check.
    if (!instance.InstanceMutex)
        Platform::ExitProcess(0);

    Logging::Write("Directly launching " + edition->WindowTitle() + "...");
    instance.Window = std::make_unique<ModInstallerWindowBase>(game, Arguments(QCoreApplication::arguments()));
    // Returning or moving the instance moves only the owning pointers. The window keeps its
    // address, so the pointer held here stays good.
    instance.InstanceMutex->OnShowRequested([window = instance.Window.get()] { window->BringToFront(); });
    instance.Window->Open();
    return instance;
}
