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
        MakeFolder
    };

    Call Kind;
    QString Path;
    /// Where a `Rename` leads.
    QString NewPath = {};
    /// By how many bytes a `Write` lengthens its file.
    qint64 Growth = 0;
};

/// While it lives, `decide` sees every step below `folder` before it happens, one at a time. It returns 0 to let the
/// step happen, or the error number that the call fails with.
class WriteStepWatch
{
public:
    WriteStepWatch(const QString& folder, std::function<int(const WriteStep&)> decide);
    ~WriteStepWatch();
    Q_DISABLE_COPY_MOVE(WriteStepWatch)
};
