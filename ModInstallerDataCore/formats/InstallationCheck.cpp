/*
 * Checks that the program folder holds its bin folder, the required native libraries and the main
 * data file. The first one missing is shown to the user and ends the process; otherwise control
 * returns to the caller.
 */
#include "ModInstallerDataCore/formats/InstallationCheck.h"

#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Processes.h"
#include "ModInstallerDataCore/platform/System.h"

#include <optional>

namespace ModInstallerDataCore::Helpers
{
namespace
{
std::optional<QString> InstallationProblem(bool skipMainDataFile)
{
    if (!Platform::FolderExists(BaseDir() + "bin"))
        return "Bad folder structure.";
    for (const QString& library : Platform::RequiredNativeLibraries())
    {
        if (!Platform::FileExists(BaseDir() + "bin\\" + library + ".dll"))
            return "Cannot load library " + library + ".dll";
    }
    // The flag waives this check alone; the folder and the libraries are needed in either case.
    if (!skipMainDataFile && !Platform::FileExists(MainDataFilePath()))
        return "Main data file doesn't exist!";
    return std::nullopt;
}
} // namespace

void VerifyStruct(bool skipMainDataFile)
{
    if (const auto problem = InstallationProblem(skipMainDataFile))
    {
        ErrorMessage(*problem);
        Platform::ExitProcess(0);
    }
}
} // namespace ModInstallerDataCore::Helpers
