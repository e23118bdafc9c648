#pragma once

#include <QString>

#include <functional>

/// The program's log in the folder "logs". Safe from any thread; never throws.
namespace Logging
{
/// Stands between a failure's description and the exception that the user was not shown.
inline const QString DevNote =
    QStringLiteral("\r\nDEV NOTE: This exception was not shown! Catched by try-catch block!\r\n");

void Write(const QString& text, bool keepConsoleLineOpen = false);

/// Inside a catch block: logs `whatFailed`, `DevNote` and the exception's text as one entry.
void WriteCaught(const QString& whatFailed = {});

/// Runs `work`. False when it threw, which is logged as by `WriteCaught`.
bool Attempt(const QString& whatFailed, const std::function<void()>& work);

/// The file chosen by the first entry of this run; empty before it.
QString CurrentLogFile();

/// "exception.log" holds the last crash only.
QString ExceptionLogFile();
void WriteException(const QString& text);
QString ReadException();
} // namespace Logging
