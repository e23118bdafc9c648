#pragma once

#include <QString>

#include <functional>

/// One call of the C library that changes the disk. This program defines those functions itself, so the engine runs
/// as it is shipped.
struct WriteStep
{
    enum Call
    {
        Write,
        Flush,
        Rename,
        Cut,
        Remove,
        MakeFolder,
        /// Of the permissions of an open file.
        Chmod
    };

    /// What a decision returns for a `Write` that the system takes without writing anything.
    static constexpr int NoProgress = -1;

    Call Kind;
    QString Path;
    /// Where a `Rename` leads.
    QString NewPath = {};
    /// By how many bytes a `Write` lengthens its file.
    qint64 Growth = 0;
};

/// While it lives, `decide` sees every step below `folder` before it happens, one at a time. It returns 0 to let the
/// step happen, the error number that the call fails with, or `WriteStep::NoProgress`.
class WriteStepWatch
{
public:
    WriteStepWatch(const QString& folder, std::function<int(const WriteStep&)> decide);
    ~WriteStepWatch();
    Q_DISABLE_COPY_MOVE(WriteStepWatch)
};

/// Runs `work` in a child process that is killed before its step of that number below `folder`. False when it ends
/// first.
bool KilledAtStep(const QString& folder, int fatalStep, const std::function<void()>& work);
