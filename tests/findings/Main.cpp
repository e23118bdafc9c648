/*
 * Prepares Qt and the fuzz readers, then runs the tests.
 */
#include "fuzz/Readers.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Must precede the application, which reads it when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    PrepareFuzzReaders();
    return RUN_ALL_TESTS();
}
