/*
 * Writes entries to the console and to a file named by date, and keeps the last crash text in a
 * separate file. Entry texts are escaped line by line before WriteEntry adds the time. All writing
 * runs through WriteInLogFolder, which holds the lock that also guards the chosen file name.
 */
#include "ModInstallerDataCore/formats/Logging.h"

#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <cstdio>
#include <mutex>

using ModInstallerDataCore::Helpers::BaseDir;

namespace
{
// Recursive, because a crash in the middle of an entry is logged too.
std::recursive_mutex logLock;
QString logFile;

QString LogFolder()
{
    return BaseDir() + "logs/";
}

/// Runs `write` once the log folder exists. A log that cannot be written must not stop the work that it describes.
template <typename Writer>
void WriteInLogFolder(const Writer& write)
{
    const std::scoped_lock locked(logLock);
    // A program folder that does not exist is not created for the log's sake; the entry is
    // dropped, on the console too.
    if (!Platform::FolderExists(BaseDir()))
        return;
    try
    {
        Platform::CreateFolder(LogFolder());
        write();
    }
    catch (const IoError& error)
    {
        // The log itself has just failed, so standard error is what remains.
        std::fprintf(stderr, "%s\n", error.what());
    }
}

void WriteEntry(const QString& text, bool keepConsoleLineOpen)
{
    WriteInLogFolder([&] {
        const QDateTime now = QDateTime::currentDateTime();
        const QByteArray line = (now.time().toString(Qt::ISODate) + " -> " + text).toUtf8();
        std::printf("%s%s", line.constData(), keepConsoleLineOpen ? "" : "\n");
        // A line left open has no line break to push it out of the buffer.
        std::fflush(stdout);

        // The file is chosen once and kept past midnight, until BaseDir changes.
        if (Platform::FolderOf(logFile) != LogFolder())
            logFile = LogFolder() + now.date().toString(Qt::ISODate) + ".log";
        Platform::AppendToFile(logFile, line + "\r\n");
    });
}
} // namespace

namespace Logging
{
QString Escaped(const QString& text)
{
    // Cut before escaping, so that no escape is split.
    return InOneLine(ShownText::Bounded(text, LongestLine));
}

void Write(const QString& text, bool keepConsoleLineOpen)
{
    WriteEntry(Escaped(text), keepConsoleLineOpen);
}

void WriteLines(const QStringList& lines)
{
    QStringList escaped;
    for (const QString& line : lines)
        escaped << Escaped(line);
    // Joined after escaping, so that these line breaks stay real ones.
    WriteEntry(escaped.join("\r\n"), false);
}

void WriteFailure(const QString& whatFailed, const QString& details)
{
    // The note's own line breaks would be shown as escapes, so they are trimmed and the joining
    // supplies new ones.
    WriteLines({whatFailed, DevNote.trimmed(), details});
}

void WriteCaught(const QString& whatFailed)
{
    WriteFailure(whatFailed, ExceptionText());
}

bool Attempt(const QString& whatFailed, const std::function<void()>& work)
{
    // Only exceptions derived from std::exception become false; others pass through.
    try
    {
        work();
        return true;
    }
    catch (const std::exception&)
    {
        WriteCaught(whatFailed);
        return false;
    }
}

QString CurrentLogFile()
{
    // Another thread may be choosing the file, so the name is copied under the lock.
    const std::scoped_lock locked(logLock);
    return logFile;
}

QString ExceptionLogFile()
{
    return LogFolder() + "exception.log";
}

void WriteException(const QString& text)
{
    WriteInLogFolder([&] { Platform::ReplaceFile(ExceptionLogFile(), text.toUtf8()); });
}

QString ReadException()
{
    try
    {
        return QString::fromUtf8(Platform::ReadFile(ExceptionLogFile()));
    }
    catch (const IoError&)
    {
        return {};
    }
}
} // namespace Logging
