#pragma once

#include <string>
#include <vector>

/// All that a launcher needs of the operating system.
namespace Launcher
{
/// Starts `program`, relative to the folder of this executable, without a shell and without waiting for it. It gets the
/// arguments byte for byte, and this process's environment and working folder. False when it could not be started.
bool StartBesideThisProgram(const std::string& program, std::vector<std::string> arguments);

/// Writes the text to standard error and shows it in a message box; returns when that is closed. Where there is no
/// screen for the box, the process ends with code 0.
void ShowError(const char* caption, const char* text);
} // namespace Launcher
