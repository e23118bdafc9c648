#include "tests/program/Desktop.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace
{
TEST(Desktop, HasItsWindowManagerOnceMade)
{
    // xdotool answers some questions about the window manager before there is one.
    const Desktop screen;
    QProcess manager;
    manager.start("wmctrl", {"-m"});
    ASSERT_TRUE(manager.waitForFinished());
    EXPECT_THAT(QString(manager.readAllStandardOutput()), HasText("Name: Openbox"));
}
} // namespace
