#include "VeldraModInstaller/app/App.h"
#include "tests/window/harness/OffscreenPlatform.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    UseOffscreenPlatform();
    App application(argc, argv);
    App::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
