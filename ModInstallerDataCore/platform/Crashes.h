#pragma once

#include <QStringList>

namespace Platform
{
/// What to do on a crash. It is settled beforehand, because a crashed process can trust neither its heap nor its locks.
struct CrashPlan
{
    /// The cause and the stack trace are appended here, as a log entry.
    QString LogFile;
    /// The same text replaces this file.
    QString ReportFile;
    /// The program to start afterwards, and its arguments. May be empty.
    QStringList Command;
};

/// Carries out the plan on `std::terminate` or a fatal signal, on any thread, and then ends the process with code 0.
void HandleCrashes(const CrashPlan& plan);
} // namespace Platform
