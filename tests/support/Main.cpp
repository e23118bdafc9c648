#include <QCoreApplication>

#include <gtest/gtest.h>

// A test program that needs more than a QCoreApplication brings its own main, and the linker leaves this one out.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
