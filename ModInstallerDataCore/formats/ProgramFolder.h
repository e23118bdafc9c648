#pragma once

#include <QString>

namespace ModInstallerDataCore::Helpers
{
inline const QString ProgramName = QStringLiteral("Korvath Mod Installer");
inline const QString ProgramVersion = QStringLiteral("20240330-1400");
inline const QString ProgramCodename = QStringLiteral("Lighthouse");

/// The program folder (the parent of the executable's folder), with a trailing separator.
QString BaseDir();
/// For tools and tests, which work on a program folder that they do not lie in.
void UseProgramFolder(const QString& folder);
/// "bin\ModInstaller.bin" in the program folder.
QString MainDataFilePath();
} // namespace ModInstallerDataCore::Helpers
