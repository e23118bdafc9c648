/*
 * Times installs against plain tools that do comparable work on the same disk: unzip, bsdtar and a
 * bare write of as many bytes. Packages are built from generated assets and added to a
 * TestInstall, then TimeInstall verifies, installs and restores, so that each round begins with
 * the same game. File systems are synced before the clock starts, which keeps earlier writes out
 * of the measured time. The benchmarks then compare the timings of both sides.
 */
#include "ModInstallerDataCore/formats/ZipWriter.h"
#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/System.h"
#include "benchmarks/support/Bench.h"
#include "tests/support/TestInstall.h"

#include <random>

#include <unistd.h>

using namespace SampleGames;

namespace
{
/// Compresses to about half, as textures and sounds do.
QByteArray AssetBytes(quint32 seed, qsizetype size)
{
    // minstd_rand turns a seed of 0 into 1, so without the addition the files 0 and 1 would hold
    // the same bytes.
    std::minstd_rand random(seed + 1);
    QByteArray bytes(size, Qt::Uninitialized);
    // Sixteen letters, a to p, carry 4 bits in a byte of 8, which is where the half comes from.
    std::generate_n(bytes.data(), size, [&] { return char('a' + (random() >> 8) % 16); });
    return bytes;
}

PackageBuilder PackageOfAssets(int files, qsizetype fileSize)
{
    PackageBuilder package("Assets");
    for (int i = 0; i < files; ++i)
        package.File(QString("assets\\%1.tex").arg(i), AssetBytes(i, fileSize));
    return package;
}

/// Each copy installs into a folder of its own. Compressing only once saves a minute.
QStringList AddCopiesOfPackage(const TestInstall& game, const PackageBuilder& package, int copies)
{
    // Holds the original while the copies are made. It is declared before the reader, so it is
    // removed after it.
    const TestFolder folder;
    const ZipReader original(package.Save(folder.Path("original.k3")));
    QStringList names;
    for (int i = 0; i < copies; ++i)
    {
        ZipWriter copy;
        // Puts the copy's number in front of each target: Target="x" becomes Target="3x" in copy
        // 3. Without it the copies would all install to the same places.
        copy.Add("info.xml", package.Document().replace("Target=\"", "Target=\"" + QByteArray::number(i)));
        for (const ZipEntry& entry : original.Entries())
            if (entry.FullName != "info.xml")
                copy.Copy(original, entry);
        copy.Save(game.PackagePath(names.emplace_back(QString("assets%1.k3").arg(i))));
    }
    return names;
}

/// Times the verification and the install, as the player waits for both. The game is its own self again afterwards.
void TimeInstall(Bench::Timing& timing, TestInstall& game, qint64 bytes)
{
    const QString dataFile = game.Path("data_win32/patch.dat");
    // The growth of this file shows that the install wrote its data, so it must be compared before
    // the restore below.
    const qint64 before = Platform::FileSize(dataFile);
    game.Core.ThreadsPacking = Platform::ProcessorCount();
    Bench::RunProgram("sync", {"--file-system", game.Location.Root});
    timing.Measure([&] { Bench::Require(game.Install() == PackResult::Installed, "the install succeeds"); });
    Bench::Require(Platform::FileSize(dataFile) - before >= bytes, "every file is written");
    RestoreGame(game.Core.RequiredGame());
}

/// Times `unpack` into an empty folder, until its files are on disk.
void TimeUnpacking(Bench::Timing& timing, const std::function<void(const QString& folder)>& unpack)
{
    const TestFolder folder;
    Bench::RunProgram("sync", {"--file-system", folder.Path()});
    timing.Measure([&] {
        unpack(folder.Path());
        // Within the measured time, as an unpacker may end while its data is still only in the
        // page cache.
        Bench::RunProgram("sync", {"--file-system", folder.Path()});
    });
}

/// Times writing `bytes` into a new file at `path` until they are on disk: what any install of as much must do.
void TimeWriting(Bench::Timing& timing, const QString& path, qint64 bytes)
{
    // Written again and again, so the size is rounded up to whole MiB: 1 GiB takes 1,024 writes.
    const QByteArray block = AssetBytes(0, 1 << 20);
    timing.Measure([&] {
        QFile file(path);
        Bench::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "a new file can be written");
        for (qint64 written = 0; written < bytes; written += block.size())
            Bench::Require(file.write(block) == block.size(), "the file takes the bytes");
        // The order matters: flush hands QFile's own buffer to the system, and fsync then waits
        // for the disk.
        Bench::Require(file.flush() && ::fsync(file.handle()) == 0, "the file reaches the disk");
    });
    QFile::remove(path);
}

// Resizing gives the data file its size without writing contents. The archives are then described
// anew and saved, as the old description would no longer fit the resized file. This preparation is
// not timed; the three installs of 20 files of 16 KiB are.
void TimeSmallInstall(Bench::Timing& timing, qint64 dataSize)
{
    TestInstall game;
    Bench::Require(QFile::resize(game.Path("data_win32/patch.dat"), dataSize), "the data file can be that large");
    GameFiles known = GameFiles::Load();
    for (KnownArchive& archive : known.Games.front().Archives)
        archive = DescribeArchive(game.Core.RequiredGame(), archive.Path);
    known.Save();

    game.AddPackage("small.k3", PackageOfAssets(20, 16 << 10));
    game.Select({"small.k3"});
    for (int i = 0; i < 3; ++i)
        TimeInstall(timing, game, 20 * (16 << 10));
}
} // namespace

// 16 packages of 128 files of 512 KiB make 2,048 files and 1 GiB. The copies share their entry
// names, so unzip gets a folder for each package; in a common one it would stop to ask about
// overwriting. The memory limit applies to the worst round.
KORVATH_BENCHMARK(InstallGibibyte, 2)
{
    TestInstall game;
    const QStringList names = AddCopiesOfPackage(game, PackageOfAssets(128, 512 << 10), 16);
    game.Select(names);

    Bench::Timing installing, unzip, writing;
    double extraMiB = 0;
    for ([[maybe_unused]] auto round : state)
    {
        extraMiB = std::max(extraMiB, Bench::ExtraMiB([&] { TimeInstall(installing, game, 1 << 30); }));
        TimeWriting(writing, game.Path("written.bin"), 1 << 30);
        TimeUnpacking(unzip, [&](const QString& folder) {
            for (const QString& name : names)
                Bench::RunProgram("unzip", {"-q", game.PackagePath(name), "-d", folder + name});
        });
    }
    Bench::Ratio("install 1 GiB in 2,048 files from 16 ZIP packages", installing, 0.4, "unzip and sync", unzip);
    Bench::Ratio("install 1 GiB in 2,048 files from 16 ZIP packages", installing, 1.15,
                 "write 1 GiB into a new file and flush it", writing);
    Bench::AtMost("more memory during that install", extraMiB, 256, "MiB");
}

KORVATH_BENCHMARK(InstallIntoLargeArchive, 7)
{
    Bench::Timing large, small;
    for ([[maybe_unused]] auto round : state)
    {
        // The literal is a long long because 20 << 30 does not fit into an int. Both calls install
        // the same 320 KiB, so a cost that grows with the data file shows in the ratio.
        TimeSmallInstall(large, 20LL << 30);
        TimeSmallInstall(small, 20LL << 20);
    }
    Bench::Ratio("a small install into a sparse data file of 20 GiB", large, 1.2, "one of 20 MiB", small);
}

// In a solid archive files share a compressed stream, so reaching one means decoding those before
// it. Starting over for each of the 2,000 files would far exceed the limit.
KORVATH_BENCHMARK(InstallSolid7z, 3)
{
    TestInstall game;
    const QString path = game.AddPackage("solid.k5", PackageOfAssets(2000, 8 << 10));
    game.Select({"solid.k5"});

    Bench::Timing installing, bsdtar;
    for ([[maybe_unused]] auto round : state)
    {
        TimeInstall(installing, game, 2000 * (8 << 10));
        TimeUnpacking(bsdtar, [&](const QString& folder) { Bench::RunProgram("bsdtar", {"-xf", path, "-C", folder}); });
    }
    Bench::Ratio("install a solid 7z with 2,000 files", installing, 1.5, "bsdtar -x and sync", bsdtar);
}
