// The helpers that concern the program's folder and the desktop around it.
#include "ModInstallerDataCore/formats/Helpers.h"

#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/Processes.h"
#include "ModInstallerDataCore/platform/System.h"

#include <QDir>

#include <cstdio>
#include <optional>

namespace ModInstallerDataCore::Helpers
{
namespace
{
// Until SetDesktopHooks has run, both functions are empty: ErrorMessage then writes to standard
// error only, and OpenURL does nothing.
DesktopHooks desktop;

// Returned by reference so that UseProgramFolder can overwrite it; the default is worked out at
// the first call.
QString& ProgramFolder()
{
    // The inner folder ends in a separator, which has to go before the outer call can climb to the
    // parent.
    static QString folder = Platform::FolderOf(Platform::FolderOf(Platform::ExecutablePath()).chopped(1));
    return folder;
}

// Gives the first problem found. The folder is checked first, so that its absence is not reported
// as a missing library.
std::optional<QString> InstallationProblem(bool skipMainDataFile)
{
    if (!Platform::FolderExists(BaseDir() + "bin"))
        return "Bad folder structure.";
    for (const QString& library : Platform::RequiredNativeLibraries())
    {
        if (!Platform::FileExists(BaseDir() + "bin\\" + library + ".dll"))
            return "Cannot load library " + library + ".dll";
    }
    if (!skipMainDataFile && !Platform::FileExists(MainDataFilePath()))
        return "Main data file doesn't exist!";
    return std::nullopt;
}
} // namespace

QString BaseDir()
{
    return ProgramFolder();
}

void UseProgramFolder(const QString& folder)
{
    // Callers append names such as "bin" directly to BaseDir, so the separator must be there.
    ProgramFolder() = QDir(folder).absolutePath() + '/';
}

QString MainDataFilePath()
{
    return BaseDir() + "bin\\ModInstaller.bin";
}

void VerifyStruct(bool skipMainDataFile)
{
    if (const auto problem = InstallationProblem(skipMainDataFile))
    {
        // Must come before the exit, as nothing after that call runs.
        ErrorMessage(*problem);
        Platform::ExitProcess(0);
    }
}

void SetDesktopHooks(DesktopHooks hooks)
{
    desktop = std::move(hooks);
}

void ErrorMessage(const QString& text)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    if (desktop.ShowError)
        desktop.ShowError(ProgramName, text);
}

void OpenURL(const QString& address)
{
    if (desktop.OpenAddress)
        desktop.OpenAddress(address);
}
} // namespace ModInstallerDataCore::Helpers
