#include <QCoreApplication>

#include <gtest/gtest.h>

// A test program that needs more than a QCoreApplication brings its own main, and the linker leaves this one out.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

// The C library guards its time zone with a lock that ThreadSanitizer cannot see.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:tzset_internal\n";
}
