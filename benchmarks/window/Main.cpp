/*
 * Sets the offscreen platform before the application exists, then hands the arguments to the
 * benchmarks.
 */
#include "VeldraModInstaller/app/App.h"
#include "benchmarks/support/Bench.h"
#include "tests/window/harness/OffscreenPlatform.h"

int main(int argc, char** argv)
{
    UseOffscreenPlatform();
    App application(argc, argv);
    App::setQuitOnLastWindowClosed(false);
    return Bench::Main(argc, argv);
}
