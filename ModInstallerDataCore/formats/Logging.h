#pragma once

#include <QString>

#include <functional>

#include <QStringList>

/// The program's log in the folder "logs". Safe from any thread; never throws.
///
/// An entry is one line. Texts from outside (names, paths, server answers) end up in it, so the writer shows every
/// control character and every mark that reorders text as an escape such as "\n", "\x1B" or "\u202E": no text can
/// begin a line of its own, show its words in another order than they are written, or steer a terminal.
/// A line longer than `LongestLine` is cut.
namespace Logging
{
/// Stands between a failure's description and the exception that the user was not shown.
inline const QString DevNote =
    QStringLiteral("\r\nDEV NOTE: This exception was not shown! Catched by try-catch block!\r\n");

constexpr qsizetype LongestLine = 10'000;

void Write(const QString& text, bool keepConsoleLineOpen = false);

/// One entry of several lines, which the program itself breaks; each line is written as `Write` writes a text.
void WriteLines(const QStringList& lines);

/// Logs `whatFailed`, `DevNote` and `details` as one entry: the note stands on a line of its own.
void WriteFailure(const QString& whatFailed, const QString& details);

/// Inside a catch block: `WriteFailure` with the exception's text.
void WriteCaught(const QString& whatFailed = {});

/// The text as the log shows it within one line, cut as `ShownText::Bounded` cuts it.
QString Escaped(const QString& text);

/// Runs `work`. False when it threw, which is logged as by `WriteCaught`.
bool Attempt(const QString& whatFailed, const std::function<void()>& work);

/// The file chosen by the first entry of this run; empty before it.
QString CurrentLogFile();

/// "exception.log" holds the last crash only.
QString ExceptionLogFile();
void WriteException(const QString& text);
QString ReadException();
} // namespace Logging
