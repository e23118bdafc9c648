#include "ModInstallerDataCore/platform/Processes.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/TimeZone.h"

#include <QDir>
#include <QProcess>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace Platform
{
namespace
{
QString ProcessIdentity(const QString& program)
{
    const QString name = FileNameOf(program).toLower();
    return name.endsWith(".exe") ? name.chopped(4) : name;
}

/// Empty when the process has ended meanwhile.
QByteArray ProcessFact(const QString& processId, const char* fact)
{
    QFile file("/proc/" + processId + '/' + fact);
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

bool IsNamed(const QString& processId, const QString& identity)
{
    // A process that has ended but was not collected yet has no command line.
    const QByteArray commandLine = ProcessFact(processId, "cmdline");
    if (commandLine.isEmpty())
        return false;
    // The kernel's name is cut at 15 characters, but it is the only one that names a script.
    return ProcessIdentity(QFile::decodeName(commandLine.constData())) == identity ||
           ProcessIdentity(QFile::decodeName(ProcessFact(processId, "comm").trimmed())) == identity;
}
} // namespace

bool IsProcessRunning(const QString& name)
{
    const QString identity = ProcessIdentity(name);
    const QStringList processIds = QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs, QDir::NoSort);
    return std::ranges::any_of(processIds, [&](const QString& id) { return IsNamed(id, identity); });
}

std::chrono::nanoseconds TimeWaitedForAProcessor()
{
    // The scheduler's account of this thread: its time on a processor, its time ready but waiting, its turns.
    QFile file("/proc/thread-self/schedstat");
    const QList<QByteArray> fields = file.open(QIODevice::ReadOnly) ? file.read(256).split(' ') : QList<QByteArray>();
    return std::chrono::nanoseconds(fields.size() > 1 ? fields[1].toLongLong() : 0);
}

void StartProcess(const QString& executable, const QStringList& arguments, const QString& workingFolder)
{
    const QString program = QFileInfo(DiskPath(executable).Text()).absoluteFilePath();
    const bool isForWindows = OpenForReading(NativePath(program))->read(2) == "MZ";

    QProcess process;
    process.setProgram(isForWindows ? QStringLiteral("wine") : program);
    process.setArguments(isForWindows ? QStringList(program) + arguments : arguments);
    process.setWorkingDirectory(DiskPath(workingFolder).Text());
    process.setProcessEnvironment(EnvironmentForOthers());
    if (!process.startDetached())
        throw IoError(QString("Cannot start %1: %2").arg(process.program(), process.errorString()));
}

QString ExecutablePath()
{
    // Kept from the first call: the link changes when an update moves the running file.
    static const QString path = QFile::symLinkTarget("/proc/self/exe");
    return path;
}

void GrowHeapInLargeSteps()
{
    constexpr int Step = 4 << 20;
    mallopt(M_TOP_PAD, Step);
    // Setting the step fixes the size from which a block is mapped on its own, which the allocator otherwise raises to
    // the largest one freed so far, and the free memory that it keeps. These are where a start's pictures bring it.
    constexpr int MappedFrom = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
    mallopt(M_TRIM_THRESHOLD, 2 * MappedFrom);
}

void ExitProcess(int exitCode)
{
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
} // namespace Platform
