/*
 * Runs the UI tests without a display, with platform and renderer chosen before the application
 * object exists, since Qt settles both then.
 */
#include "UILibrary/Library.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    Ui::Initialize();
    return RUN_ALL_TESTS();
}
