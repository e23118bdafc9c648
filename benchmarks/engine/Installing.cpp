#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Parallel.h"
#include "ModInstallerDataCore/platform/System.h"
#include "benchmarks/support/Bench.h"
#include "tests/support/TestInstall.h"

#include <random>

using namespace SampleGames;

namespace
{
/// Compresses to about half, as textures and sounds do.
QByteArray AssetBytes(quint32 seed, qsizetype size)
{
    std::minstd_rand random(seed + 1);
    QByteArray bytes(size, Qt::Uninitialized);
    std::generate_n(bytes.data(), size, [&] { return char('a' + (random() >> 8) % 16); });
    return bytes;
}

PackageBuilder PackageOfAssets(int number, int files, qsizetype fileSize)
{
    PackageBuilder package(QString("Assets %1").arg(number));
    for (int i = 0; i < files; ++i)
        package.File(QString("assets\\%1-%2.tex").arg(number).arg(i), AssetBytes(number * files + i, fileSize));
    return package;
}

/// Times the verification and the install, as the player waits for both. The game is its own self again afterwards.
void TimeInstall(Bench::Timing& timing, TestInstall& game)
{
    game.Core.ThreadsPacking = Platform::ProcessorCount();
    Bench::RunProgram("sync", {"--file-system", game.Location.Root});
    timing.Measure([&] { Bench::Require(game.Install() == PackResult::Installed, "the install succeeds"); });
    RestoreGame(game.Core.RequiredGame());
}

/// Times `unpack` into an empty folder, until its files are on disk.
void TimeUnpacking(Bench::Timing& timing, const std::function<void(const QString& folder)>& unpack)
{
    const TestFolder folder;
    Bench::RunProgram("sync", {"--file-system", folder.Path()});
    timing.Measure([&] {
        unpack(folder.Path());
        Bench::RunProgram("sync", {"--file-system", folder.Path()});
    });
}

void TimeSmallInstall(Bench::Timing& timing, qint64 dataSize)
{
    TestInstall game;
    Bench::Require(QFile::resize(game.Path("data_win32/patch.dat"), dataSize), "the data file can be that large");
    GameFiles known = GameFiles::Load();
    for (KnownArchive& archive : known.Games.front().Archives)
        archive = DescribeArchive(game.Core.RequiredGame(), archive.Path);
    known.Save();

    game.AddPackage("small.k3", PackageOfAssets(0, 20, 16 << 10));
    game.Select({"small.k3"});
    for (int i = 0; i < 3; ++i)
        TimeInstall(timing, game);
}
} // namespace

KORVATH_BENCHMARK(InstallGibibyte, 2)
{
    TestInstall game;
    QStringList names;
    for (int i = 0; i < 16; ++i)
        names << QString("assets%1.k3").arg(i);
    Platform::ParallelFor(names.size(), Platform::ProcessorCount(),
                          [&](qsizetype i) { game.AddPackage(names.at(i), PackageOfAssets(int(i), 128, 512 << 10)); });
    game.Select(names);

    Bench::Timing installing, unzip;
    double extraMiB = 0;
    for ([[maybe_unused]] auto round : state)
    {
        extraMiB = std::max(extraMiB, Bench::ExtraMiB([&] { TimeInstall(installing, game); }));
        TimeUnpacking(unzip, [&](const QString& folder) {
            for (const QString& name : names)
                Bench::RunProgram("unzip", {"-q", game.PackagePath(name), "-d", folder + name});
        });
    }
    Bench::Ratio("install 1 GiB in 2,048 files from 16 ZIP packages", installing, 0.4, "unzip and sync", unzip);
    Bench::AtMost("more memory during that install", extraMiB, 256, "MiB");
}

KORVATH_BENCHMARK(InstallIntoLargeArchive, 7)
{
    Bench::Timing large, small;
    for ([[maybe_unused]] auto round : state)
    {
        TimeSmallInstall(large, 20LL << 30);
        TimeSmallInstall(small, 20LL << 20);
    }
    Bench::Ratio("a small install into a sparse data file of 20 GiB", large, 1.2, "one of 20 MiB", small);
}

KORVATH_BENCHMARK(InstallSolid7z, 3)
{
    TestInstall game;
    const QString path = game.AddPackage("solid.k5", PackageOfAssets(0, 2000, 8 << 10));
    game.Select({"solid.k5"});

    Bench::Timing installing, bsdtar;
    for ([[maybe_unused]] auto round : state)
    {
        TimeInstall(installing, game);
        TimeUnpacking(bsdtar, [&](const QString& folder) { Bench::RunProgram("bsdtar", {"-xf", path, "-C", folder}); });
    }
    Bench::Ratio("install a solid 7z with 2,000 files", installing, 1.5, "bsdtar -x and sync", bsdtar);
}
