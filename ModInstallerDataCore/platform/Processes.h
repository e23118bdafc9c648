#pragma once

#include <QStringList>

#include <chrono>

namespace Platform
{
/// Whether a process of this name runs. Case and an ending ".exe" do not count.
bool IsProcessRunning(const QString& name);

/// Starts a program without a shell and without waiting for it; a Windows executable through Wine. Throws `IoError`.
void StartProcess(const QString& executable, const QStringList& arguments, const QString& workingFolder = {});

QString ExecutablePath();

/// Has the heap grow by several MiB at a time. A window's start allocates in thousands of small steps, and each growth
/// is a system call that holds up the threads that load the layout and decode the pictures. It also fixes the size from
/// which a block is mapped on its own, and the free memory kept, which the allocator would otherwise adjust as it goes.
/// Call it first thing.
void GrowHeapInLargeSteps();

/// How long the calling thread has waited for a processor while it was ready to run, since it began: the part of its
/// pauses that a busy machine made rather than its own work or its own waiting.
std::chrono::nanoseconds TimeWaitedForAProcessor();

/// Ends the process at once: no destructor runs and no other thread is waited for.
[[noreturn]] void ExitProcess(int exitCode);
} // namespace Platform
