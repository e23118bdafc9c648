/*
 * Times work and reads this process's memory from /proc. ExtraMiB trims the heap and reads the
 * resident size, resets the kernel's peak mark, runs the work, then subtracts the first figure
 * from the new peak. That mark belongs to the whole process, so a nested call would wipe the outer
 * one's peak.
 */
#include "benchmarks/support/Bench.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <malloc.h>

namespace Bench
{
namespace
{
// Padding is collapsed before the split, so "VmRSS:    2048 kB" yields 2048 as its second word,
// and 2048 / 1024 gives 2 MiB.
double StatusMiB(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.simplified().split(' ').value(1).toDouble() / 1024;
    throw IoError("The kernel does not report " + field);
}

void ForgetPeakMemory()
{
    QFile control("/proc/self/clear_refs");
    // Unbuffered, so that a refusal by the kernel shows in the result of write() and not at a
    // later flush.
    Require(control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && control.write("5") == 1,
            "the peak memory can be reset");
}
} // namespace

void Timing::Measure(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    Add(double(timer.nsecsElapsed()) / 1e9);
}

void Timing::Add(double seconds)
{
    best = std::min(best, seconds);
}

void Require(bool condition, const QString& expectation)
{
    if (!condition)
        throw Error("Expected: " + expectation);
}

void RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // With -1 there is no time limit, and a program that cannot start makes the wait return false.
    Require(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            program + " succeeds");
}

double ResidentMiB()
{
    // Memory that was freed but is still held would hide what is allocated next.
    malloc_trim(0);
    return StatusMiB("VmRSS:");
}

double ExtraMiB(const std::function<void()>& work)
{
    const double before = ResidentMiB();
    ForgetPeakMemory();
    work();
    return StatusMiB("VmHWM:") - before;
}
} // namespace Bench
