/*
 * Runs a child process with blocking waits alone: the constructor returns once it has started,
 * Read hands out output as it arrives, and Finish or the destructor waits for its end.
 */
#include "ModInstallerDataCore/platform/ProgramOutput.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QProcess>

namespace Platform
{
ProgramOutput::ProgramOutput(const QString& program, const QStringList& arguments)
    : process(std::make_unique<QProcess>())
{
    // A program that asks for input gets end-of-file at once instead of waiting forever.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments, QIODevice::ReadOnly);
    if (!process->waitForStarted(-1))
        throw IoError("Can't start " + program + ": " + process->errorString());
}

ProgramOutput::~ProgramOutput()
{
    process->kill();
    process->waitForFinished(-1);
}

QByteArray ProgramOutput::Read(qint64 maxSize)
{
    while (process->bytesAvailable() == 0 && process->state() == QProcess::Running)
    {
        // The wait also fails when the output closes before the program ends; waiting for the end
        // then updates the state, so the loop stops.
        if (!process->waitForReadyRead(-1))
            process->waitForFinished(-1);
    }
    return process->read(std::min(maxSize, process->bytesAvailable()));
}

QByteArray ProgramOutput::Finish()
{
    process->waitForFinished(-1);
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
        throw IoError(QString("%1 failed with code %2").arg(process->program()).arg(process->exitCode()));
    return process->readAll();
}
} // namespace Platform
