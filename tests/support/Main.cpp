#include <QCoreApplication>

#include <gtest/gtest.h>

// A test program that needs more than a QCoreApplication brings its own main, and the linker leaves this one out.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

// The C library guards its time zone with a lock that ThreadSanitizer cannot see. ThreadSanitizer looks this function
// up by its reserved name.
extern "C" const char* __tsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "race:tzset_internal\n";
}
