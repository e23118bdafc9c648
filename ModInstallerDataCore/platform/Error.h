#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

/// The base of every exception that this program throws.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The operating system refused something: a missing file, a full disk, a program that does not start.
class IoError : public Error
{
public:
    /// The reasons that a message tells the user of.
    enum class Cause
    {
        Other,
        /// The disk, or what the file may take of it, has no room for what was written.
        NoRoom,
        /// A name that the file system cannot hold.
        NameTooLong
    };

    explicit IoError(const QString& message, Cause cause = Cause::Other) : Error(message), Reason(cause) {}

    Cause Reason;
};

/// Bytes or text do not follow their format.
class FormatError : public Error
{
public:
    using Error::Error;
};

/// Type and message of an exception, for the log. By default the one being handled.
QString ExceptionText(const std::exception_ptr& exception = std::current_exception());

/// The text with each control character and each mark that reorders text written as an escape ("\n", "\x1B",
/// "\u202E"), so that it stays on one line, reads in the order in which it is written and cannot steer a terminal: how
/// the log and the crash report write a text that may hold anything.
QString InOneLine(QStringView text);
