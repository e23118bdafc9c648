#pragma once

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QByteArray>
#include <QString>

#include <cerrno>

// What the files of the platform layer share. Nothing outside this folder includes it.
namespace Platform::Posix
{
/// An open file descriptor, or -1.
class Descriptor
{
public:
    explicit Descriptor(int value = -1) : value(value) {}
    ~Descriptor();
    Q_DISABLE_COPY_MOVE(Descriptor)

    int Get() const { return value; }
    explicit operator bool() const { return value >= 0; }

private:
    int value;
};

/// The path on disk in the system's encoding.
QByteArray Encoded(const FilePath& path);

/// The cause of an `IoError` for an errno.
IoError::Cause CauseOf(int error);

/// Throws `IoError`: "Cannot <action> <path>: <reason>".
[[noreturn]] void Fail(const char* action, const FilePath& path, int error = errno);

/// Writes all of `bytes` at `offset`, or at the file position when it is negative. Returns 0, or the reason for
/// stopping: a write that makes no progress is a full disk.
int WriteFully(int descriptor, QByteArrayView bytes, qint64 offset = -1);

/// Makes a creation, renaming or removal in the folder that holds `diskPath` durable.
void FlushFolderOf(const NativePath& diskPath);
} // namespace Platform::Posix
