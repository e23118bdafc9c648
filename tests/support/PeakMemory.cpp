#include "tests/support/PeakMemory.h"

#include <QFile>

#include <gtest/gtest.h>

#include <malloc.h>

namespace
{
double StatusMiB(const QByteArray& field)
{
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    ADD_FAILURE() << "No " << field.constData();
    return 0;
}
} // namespace

PeakMemory::PeakMemory()
{
    // Memory that was freed but not yet handed back would count as held at the start.
    malloc_trim(0);
    atStart = StatusMiB("VmRSS:");
    QFile peak("/proc/self/clear_refs");
    EXPECT_TRUE(peak.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && peak.write("5") == 1);
}

double PeakMemory::MiBAboveStart() const
{
    return StatusMiB("VmHWM:") - atStart;
}
