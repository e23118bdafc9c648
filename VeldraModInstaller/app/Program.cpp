#include "VeldraModInstaller/app/Program.h"

#include "ModInstallerDataCore/formats/InstallationCheck.h"
#include "ModInstallerDataCore/platform/FontConfiguration.h"
#include "ModInstallerDataCore/platform/Processes.h"
#include "UILibrary/RendererChoice.h"
#include "VeldraModInstaller/app/App.h"

void Program::Main(int argc, char** argv)
{
    // Before any thread starts, and beside the whole start up to the first window.
    Ui::StartChoosingRenderer();
    Platform::GrowHeapInLargeSteps();
    Platform::ReadFontConfigurationAhead();
    App app(argc, argv);
    ModInstallerDataCore::Helpers::VerifyStruct(false);
    app.OnStartup();
    App::exec();
    // The windows have saved by now. Whatever still runs, such as a request on the network, is not worth waiting for.
    Platform::ExitProcess(0);
}
