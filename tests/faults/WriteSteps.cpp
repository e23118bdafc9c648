/*
 * Takes the place of the C library's file-changing calls within the test program and routes them
 * through `Intercept`. It describes a call, asks the current watcher, and then lets the real
 * system call run or returns a made-up result. The watcher, its folder and the switch are globals,
 * so only one `WriteStepWatch` may live at a time. `KilledAtStep` sets one up in a forked child,
 * whose watcher counts steps and kills the process.
 */
#include "tests/faults/WriteSteps.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <mutex>

namespace
{
std::atomic<bool> watching = false;
std::mutex oneAtATime;
QString watchedFolder;
std::function<int(const WriteStep&)> watcher;

QString PathOf(int descriptor)
{
    return QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(descriptor));
}

/// The path as the kernel reports it for a descriptor.
QString PathOf(const char* path)
{
    const QFileInfo file(QFile::decodeName(path));
    // Only the folder is resolved, because the last name may not exist yet, as with a new folder
    // or the target of a rename.
    return QFileInfo(file.path()).canonicalFilePath() + '/' + file.fileName();
}

WriteStep WriteOf(int descriptor, off_t offset, size_t length)
{
    struct stat status = {};
    ::fstat(descriptor, &status);
    // Four bytes at offset 8 of a 10-byte file give a growth of 2; at offset 2 they give 0.
    return {WriteStep::Write, PathOf(descriptor), {}, std::max<qint64>(offset + qint64(length) - status.st_size, 0)};
}

template <typename Describe, typename Call>
long Intercept(Describe describe, Call call)
{
    if (!watching)
        return call();
    const WriteStep step = describe();
    if (!step.Path.startsWith(watchedFolder))
        return call();

    // Held through the call itself, so the second `describe` sees the file size that earlier steps
    // left. A watcher must not change files below the folder itself, since this mutex cannot be
    // locked twice by one thread.
    const std::scoped_lock lock(oneAtATime);
    const int error = watcher(describe());
    if (error == 0)
        return call();
    // For a write this means zero bytes written; the other calls would report success without
    // having done anything.
    if (error == WriteStep::NoProgress)
        return 0;
    errno = error;
    return -1;
}
} // namespace

WriteStepWatch::WriteStepWatch(const QString& folder, std::function<int(const WriteStep&)> decide)
{
    // Must exist, and is resolved because the paths compared with it have their symbolic links
    // resolved too.
    watchedFolder = QFileInfo(folder).canonicalFilePath();
    watcher = std::move(decide);
    // Comes last, so that no call meets a half-set watcher.
    watching = true;
}

WriteStepWatch::~WriteStepWatch()
{
    watching = false;
}

extern "C"
{
    ssize_t write(int descriptor, const void* bytes, size_t length)
    {
        // Seeking by 0 only reads the position at which the write will land.
        return Intercept([&] { return WriteOf(descriptor, ::lseek(descriptor, 0, SEEK_CUR), length); },
                         [&] { return ::syscall(SYS_write, descriptor, bytes, length); });
    }

    ssize_t pwrite(int descriptor, const void* bytes, size_t length, off_t offset)
    {
        return Intercept([&] { return WriteOf(descriptor, offset, length); },
                         [&] { return ::syscall(SYS_pwrite64, descriptor, bytes, length, offset); });
    }

    // Nothing here loses power, and thousands of real flushes would take minutes.
    int fsync(int descriptor)
    {
        // Still counts as a step, so a watcher can fail it or kill the process here.
        return int(Intercept([&] { return WriteStep{WriteStep::Flush, PathOf(descriptor)}; }, [] { return 0L; }));
    }

    int fchmod(int descriptor, mode_t mode) noexcept
    {
        return int(Intercept(
            [&] {
                return WriteStep{WriteStep::Chmod, PathOf(descriptor)};
            },
            [&] { return ::syscall(SYS_fchmod, descriptor, mode); }));
    }

    int ftruncate(int descriptor, off_t length) noexcept
    {
        return int(Intercept(
            [&] {
                return WriteStep{WriteStep::Cut, PathOf(descriptor)};
            },
            [&] { return ::syscall(SYS_ftruncate, descriptor, length); }));
    }

    int rename(const char* from, const char* to) noexcept
    {
        return int(Intercept(
            [&] {
                // Both paths are described before the move, but only the old one decides whether
                // the step is watched.
                return WriteStep{WriteStep::Rename, PathOf(from), PathOf(to)};
            },
            [&] { return ::renameat(AT_FDCWD, from, AT_FDCWD, to); }));
    }

    int unlink(const char* path) noexcept
    {
        return int(Intercept(
            [&] {
                return WriteStep{WriteStep::Remove, PathOf(path)};
            },
            [&] { return ::unlinkat(AT_FDCWD, path, 0); }));
    }

    int rmdir(const char* path) noexcept
    {
        return int(Intercept(
            [&] {
                return WriteStep{WriteStep::Remove, PathOf(path)};
            },
            [&] { return ::unlinkat(AT_FDCWD, path, AT_REMOVEDIR); }));
    }

    int mkdir(const char* path, mode_t mode) noexcept
    {
        return int(Intercept(
            [&] {
                return WriteStep{WriteStep::MakeFolder, PathOf(path)};
            },
            [&] { return ::mkdirat(AT_FDCWD, path, mode); }));
    }
}

bool KilledAtStep(const QString& folder, int fatalStep, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0)
    {
        // With `fatalStep` 2, steps 0 and 1 pass and the third call dies before it reaches the
        // disk.
        const WriteStepWatch watch(
            folder, [&](const WriteStep&) { return fatalStep-- == 0 ? ::kill(::getpid(), SIGKILL) : 0; });
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Any other end, such as a crash, fails the test and still returns true.
    EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
    return status != 0;
}
