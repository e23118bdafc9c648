#pragma once

#include <QStringList>

/// From now on an exception that nobody handles, `std::terminate` and a fatal signal are logged, restart the program in
/// crash-report mode (unless `arguments` say that this is such a process), and end this process.
/// The log must have been begun.
void InstallCrashPath(const QStringList& arguments);
