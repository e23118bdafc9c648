#include "benchmarks/support/Bench.h"

#include <QCoreApplication>

// A program that needs more than a QCoreApplication brings its own main, and the linker leaves this one out.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return Bench::Main(argc, argv);
}
