/*
 * Decides what a crash logs and starts, then installs the handlers.
 */
#include "VeldraModInstaller/app/CrashPath.h"

#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/platform/Crashes.h"
#include "ModInstallerDataCore/platform/Processes.h"

void InstallCrashPath(const QStringList& arguments)
{
    Platform::CrashPlan plan{.LogFile = Logging::CurrentLogFile(), .ReportFile = Logging::ExceptionLogFile()};
    // A process that is already reporting a crash gets no command, so its own crash cannot restart
    // the program endlessly.
    if (!arguments.contains("-exception"))
        plan.Command = {Platform::ExecutablePath(), "-exception", "-exceptionlogfile=\"" + plan.LogFile + '"'};
    Platform::HandleCrashes(plan);
}
