/*
 * Measures whether the start-up window keeps drawing while a quick snapshot is stored. A test
 * profile is filled with four files of random bytes and named in the settings before the window is
 * made. Each round clicks the KVO button, waits for the message of success and closes it, and the
 * longest gap between frames over all rounds is the result.
 */
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerData/editors/savegames/SavegameFiles.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/Startup/StartupWnd.h"
#include "benchmarks/support/Bench.h"
#include "tests/support/TestGame.h"
#include "tests/window/harness/FrameGaps.h"
#include "tests/window/harness/WindowDriver.h"

#include <QQuickItem>
#include <QRandomGenerator>

#include <algorithm>

namespace
{
constexpr int ProfileFiles = 4;
// 52,428,800 bytes. It has to stay a multiple of four, because the noise is filled in 32-bit
// numbers, 13,107,200 of them.
constexpr qsizetype FileSize = 50 << 20;
} // namespace

/// The start-up window's quick snapshot of a savegame folder of 200 MiB, which does not compress: KVO's, which has
/// enough savegame files for that.
KORVATH_BENCHMARK(QuickSnapshot, 1)
{
    const TestGame game(GameType::KVO);
    Platform::CopyFileOver(KORVATH_MAIN_DATA_FILE, ModInstallerDataCore::Helpers::MainDataFilePath());
    const QString profile = game.AddSavegames();
    QByteArray noise(FileSize, Qt::Uninitialized);
    // The fixed seed gives the same bytes in every run.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), FileSize / sizeof(quint32));
    const QStringList names = SavesFileNames(GameType::KVO);
    Bench::Require(names.size() >= ProfileFiles, "the game has that many savegame files");
    for (const QString& name : names.first(ProfileFiles))
        Platform::ReplaceFile(profile + name, noise);
    game.Program.Write("SettingsKVO.xml",
                       "<Settings><ProfileLocation>" + profile.toUtf8() + "</ProfileLocation></Settings>");

    StartupWnd window(Arguments({"-saves"}), [](GameType) {});
    WindowDriver driver;
    driver.Drive(window);
    window.show();
    Bench::Require(WaitUntil([&] { return window.isExposed(); }), "the window shows");
    QQuickItem* quickButton = nullptr;
    for (QQuickItem* button : driver.Item("btns2")->childItems())
        if (Ui::Tag(button) == "kvo")
            quickButton = button;
    Bench::Require(quickButton, "KVO has a quick button");
    qint64 longest = 0;
    for ([[maybe_unused]] auto round : state)
    {
        // Made anew in each round, just before the click, so that the start of the window and the
        // closing of the last message are not measured.
        const FrameGaps gaps(window);
        driver.Click(quickButton);
        // The text is compared too, so that another message with the same button does not pass for
        // a stored snapshot.
        Bench::Require(WaitUntil([&] {
                           return driver.IsVisible("dialogBtn1") &&
                                  driver.TextOf("dialogDesc") == Languages::GetString(Text::QuickSaveStored);
                       }),
                       "the snapshot is stored");
        longest = std::max(longest, gaps.Longest());
        // Random bytes do not shrink and the archive adds its own structure, so a complete one is
        // larger than the 209,715,200 bytes of content.
        Bench::Require(Platform::FileSize(game.Program.Path("ModInstallerSavesKVO.bin")) > ProfileFiles * FileSize,
                       "the snapshot holds the files");
        // The next round begins at the tiles again.
        driver.Click("dialogBtn1");
        Bench::Require(WaitUntil([&] { return !driver.IsVisible("dialog"); }), "the message closes");
    }
    Bench::AtMost("start-up window: longest time without a frame while a quick snapshot stores 200 MiB",
                  double(longest), 250, "ms");
}
