#include "UILibrary/RendererChoice.h"
#include "VeldraModInstaller/app/App.h"
#include "tests/window/harness/OffscreenPlatform.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // With KORVATH_WINDOW_ON_X set, on the X server that DISPLAY names, where the program chooses the renderer as it
    // does for a new user.
    if (qEnvironmentVariableIsSet("KORVATH_WINDOW_ON_X"))
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("QT_QUICK_BACKEND");
        Ui::StartChoosingRenderer();
    }
    else
        UseOffscreenPlatform();
    App application(argc, argv);
    App::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
