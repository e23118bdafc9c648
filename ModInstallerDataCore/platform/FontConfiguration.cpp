#include "ModInstallerDataCore/platform/FontConfiguration.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SharedLibrary.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace FontConfig
{
/// Qt's GUI library links it, so it is loaded before `main` runs.
inline constexpr Platform::SharedLibrary Library{"fontconfig", 1};
KORVATH_ON_DEMAND(Library, FcInit);
} // namespace FontConfig

void Platform::ReadFontConfigurationAhead()
{
    // Fontconfig may be started from any thread; a font that is looked up before this is done only waits as long as
    // it would have without it.
    std::thread([] {
        try
        {
            FontConfig::FcInit();
        }
        catch (const IoError&)
        {
            // Without the library Qt finds no fonts either, and says so.
        }
    }).detach();
}
