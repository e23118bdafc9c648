#pragma once

#include <QStringList>

#include <memory>

class QProcess;

namespace Platform
{
/// Runs an installed program, without a shell, and reads its standard output as it comes. Needs no event loop.
/// Failures throw `IoError`, whose text never holds the arguments: they may contain a secret.
class ProgramOutput
{
public:
    ProgramOutput(const QString& program, const QStringList& arguments);
    /// Ends the program when it still runs.
    ~ProgramOutput();

    /// Waits for at least one byte. Empty once the program has ended and everything is read.
    QByteArray Read(qint64 maxSize);

    /// Waits for the program's end and returns what was not read yet. Throws unless it reported success.
    QByteArray Finish();

private:
    std::unique_ptr<QProcess> process;
};
} // namespace Platform
