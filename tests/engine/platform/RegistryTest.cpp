/*
 * Checks reading the registry from the text file that Wine keeps in its prefix, and finding Steam
 * through it or in the home folder. WINEPREFIX has to be set before LocalMachine is called, as it
 * tells where the file lies.
 */
#include "ModInstallerDataCore/platform/Registry.h"

#include "ModInstallerDataCore/platform/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFolder.h"

#include <QDir>

using namespace Platform;

namespace
{
// In this raw string the backslashes belong to the file. "\xe4" ends at the "t", but "\x00e9"
// needs all four digits because the "d" after it is a hex digit too. "\33" is octal for 27, the
// "\x1b" expected below.
const QByteArray Hive = R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\Wow6432Node\\Corvane\\Launcher\\Installs\\1803] 1711800000
#time=1da82a1c7e5b2f4
@="default"
"Blob"=hex:01,02,\
  03,04
"Flags"=dword:00000001
"InstallDir"="C:\\Games\\Korv\xe4th \x00e9dition \x41a\x43e\\"
"Quoted \"name\""=str(2):"%Root%\tb\33"

[Software\\Wow6432Node\\Corvane\\Launcher\\Installs\\42\\Deep\]er] 1711800001
#time=1da82a1c7e5b2f5
"Language"="en"
"Broken"="never closed

[Software\\Wow6432Node\\Valve\\Steam] 1711800002
"InstallPath"="C:\\Steam"
)";
// The case differs from the hive's and a backslash ends the path, so a lookup has to cope with
// both.
const QString Installs = R"(SOFTWARE\wow6432node\Corvane\Launcher\Installs\)";
} // namespace

TEST(Registry, ReadsTheFormThatWineWrites)
{
    const TestFolder prefix;
    prefix.Write("system.reg", Hive);
    qputenv("WINEPREFIX", prefix.Path().toUtf8());
    const Registry registry = Registry::LocalMachine();

    EXPECT_EQ(registry.Value(Installs + "1803", "installdir"), "C:\\Games\\Korväth édition Ко\\");
    EXPECT_EQ(registry.Value(Installs + "1803", "Quoted \"name\""), "%Root%\tb\x1b");
    EXPECT_EQ(registry.Value(Installs + "1803", ""), "default");
    // Only text values are returned: a dword counts as absent, like the value whose quote is never
    // closed.
    EXPECT_EQ(registry.Value(Installs + "1803", "Flags"), std::nullopt);
    EXPECT_EQ(registry.Value(Installs + "42\\Deep]er", "Language"), "en");
    EXPECT_EQ(registry.Value(Installs + "42\\Deep]er", "Broken"), std::nullopt);
    // The hive has no section for "42" itself. It is listed because a key below it exists.
    EXPECT_EQ(registry.SubKeys(Installs), QStringList({"1803", "42"}));
    // This section follows the broken value, so reading must go on after it.
    EXPECT_EQ(SteamInstallPath(registry), "C:\\Steam");
}

TEST(Registry, WithoutAPrefixOnlyANativeSteamIsFound)
{
    const TestProgramFolder withEmptyHome;
    EXPECT_EQ(SteamInstallPath(Registry::LocalMachine()), std::nullopt);
    CreateFolder(QDir::homePath() + "/.steam/steam");
    EXPECT_EQ(SteamInstallPath(Registry::LocalMachine()), QDir::homePath() + "/.steam/steam");
}
