#pragma once

#include "ModInstallerData/controller/settings/SettingsFile.h"

#include <exception>
#include <mutex>

/// Keeps the disk out of a click's way: the window only hands over a state, and any thread writes it. Whatever the
/// order in which the threads arrive, an older state never replaces a newer one.
class SettingsWriter
{
public:
    /// Takes the place of a state that has not been written yet. Never waits for the disk.
    void Queue(const QString& path, Settings settings);

    /// Returns once the latest state has been written, by this thread or by another: null, or what went wrong.
    std::exception_ptr Flush();

private:
    struct Pending
    {
        QString Path;
        Settings Content;
    };

    std::optional<Pending> TakePending();

    std::mutex pendingMutex;
    std::optional<Pending> pending;

    std::mutex diskMutex;
    std::exception_ptr latestFailure;
};
