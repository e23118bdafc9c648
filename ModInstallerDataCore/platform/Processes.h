#pragma once

#include <QStringList>

namespace Platform
{
/// Whether a process of this name runs. Case and an ending ".exe" do not count.
bool IsProcessRunning(const QString& name);

/// Starts a program without a shell and without waiting for it; a Windows executable through Wine. Throws `IoError`.
void StartProcess(const QString& executable, const QStringList& arguments, const QString& workingFolder = {});

QString ExecutablePath();

/// Ends the process at once: no destructor runs and no other thread is waited for.
[[noreturn]] void ExitProcess(int exitCode);
} // namespace Platform
