/*
 * Passes states from `Queue` to `Flush` through a single slot, so a burst of changes costs one
 * write. `Flush` holds `diskMutex` from taking a state until it is written; taken before that
 * lock, an older state could reach the disk last.
 */
#include "ModInstallerData/controller/settings/SettingsWriter.h"

void SettingsWriter::Queue(const QString& path, Settings settings)
{
    const std::scoped_lock lock(pendingMutex);
    pending = Pending{path, std::move(settings)};
}

std::exception_ptr SettingsWriter::Flush()
{
    const std::scoped_lock lock(diskMutex);
    if (const std::optional<Pending> next = TakePending())
    {
        try
        {
            SettingsFile::Write(next->Path, next->Content);
            latestFailure = nullptr;
        }
        catch (const std::exception&)
        {
            latestFailure = std::current_exception();
        }
    }
    // With nothing pending this is the result of the last write, so a failure is reported again
    // until a write succeeds.
    return latestFailure;
}

std::optional<SettingsWriter::Pending> SettingsWriter::TakePending()
{
    const std::scoped_lock lock(pendingMutex);
    return std::exchange(pending, std::nullopt);
}
