/*
 * Lets several threads add blocks to the end of an existing file without touching its earlier
 * bytes. A caller takes a range with `Reserve`, fills it with `WriteAt`, and calls `Flush` after
 * the writes have finished. Atomic counters in the shared state hand out the ranges and pace the
 * early writeback.
 */
#include "ModInstallerDataCore/platform/GrowingFile.h"

#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace Platform
{
namespace
{
constexpr qint64 WritebackStep = 16 << 20;

// Neither creates nor truncates: a missing file is an error. The caller owns the descriptor.
int OpenForWriting(const QString& path)
{
    const int descriptor = ::open(Posix::Encoded(path), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        Posix::Fail("write", path);
    return descriptor;
}
} // namespace

// The order of the members matters, as each initializer uses the ones before it.
struct GrowingFile::State
{
    const QString Path;
    const Posix::Descriptor File{OpenForWriting(Path)};
    const qint64 OriginalLength = FileSize(Path);
    std::atomic<qint64> End = OriginalLength;
    std::atomic<qint64> Written = 0;
};

GrowingFile::GrowingFile(const QString& path) : state(new State{path}) {}

GrowingFile::~GrowingFile() = default;

qint64 GrowingFile::Reserve(qint64 length)
{
    // With the end at 1000, reserving 200 returns 1000 and the next caller gets 1200, so ranges
    // never overlap. The file itself grows only when written.
    return state->End.fetch_add(length);
}

void GrowingFile::WriteAt(qint64 offset, QByteArrayView bytes)
{
    // The end only moves up, so a range that passes stays valid. Ranges of other callers pass too;
    // each writer must keep to its own.
    if (offset < state->OriginalLength || offset + bytes.size() > state->End)
        Posix::Fail("write outside the reserved part of", state->Path, EINVAL);

    if (const int failure = Posix::WriteFully(state->File.Get(), bytes, offset))
        Posix::Fail("write", state->Path, failure);

    // Keeps the disk busy while the rest is being unpacked, so that `Flush` has little left to wait for.
    const qint64 before = state->Written.fetch_add(bytes.size());
    // True when the running total passes a multiple of 16 MiB: from 15 MiB, a write of 2 MiB
    // changes the quotient from 0 to 1. This only starts the writing; durability comes from
    // `Flush`.
    if (before / WritebackStep != (before + bytes.size()) / WritebackStep)
        ::sync_file_range(state->File.Get(), state->OriginalLength, 0, SYNC_FILE_RANGE_WRITE);
}

void GrowingFile::Flush()
{
    if (::fsync(state->File.Get()) != 0)
        Posix::Fail("flush", state->Path);
}

void CutFile(const QString& path, qint64 length)
{
    // `ftruncate` would lengthen a shorter file with zeros.
    if (FileSize(path) <= length)
        return;
    const Posix::Descriptor file(OpenForWriting(path));
    if (::ftruncate(file.Get(), length) != 0 || ::fsync(file.Get()) != 0)
        Posix::Fail("cut", path);
}

void RequireWritable(const QString& path)
{
    // A running program cannot be opened for writing, but it can be replaced.
    const Posix::Descriptor file(::open(Posix::Encoded(path), O_WRONLY | O_CLOEXEC));
    if (!file && errno != ETXTBSY)
        Posix::Fail("write", path);
}
} // namespace Platform
