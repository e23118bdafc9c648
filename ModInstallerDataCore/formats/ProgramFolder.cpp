/*
 * Holds the program folder in one static string, from which the other paths are built.
 */
#include "ModInstallerDataCore/formats/ProgramFolder.h"

#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/Processes.h"

#include <QDir>

namespace ModInstallerDataCore::Helpers
{
namespace
{
QString& ProgramFolder()
{
    // The inner folder ends in a separator, which is cut off so that the outer call steps up one
    // level.
    static QString folder = Platform::FolderOf(Platform::FolderOf(Platform::ExecutablePath()).chopped(1));
    return folder;
}
} // namespace

QString BaseDir()
{
    return ProgramFolder();
}

void UseProgramFolder(const QString& folder)
{
    // BaseDir promises the trailing separator that absolutePath leaves out.
    ProgramFolder() = QDir(folder).absolutePath() + '/';
}

QString MainDataFilePath()
{
    return BaseDir() + "bin\\ModInstaller.bin";
}
} // namespace ModInstallerDataCore::Helpers
