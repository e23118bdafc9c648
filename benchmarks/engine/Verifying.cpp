/*
 * Times the verification of a game with 512 MiB of added binaries against md5sum on the same
 * files. The game is created with these binaries in place, and a round counts only if it passes,
 * so a check that stops early cannot look fast.
 */
#include "ModInstallerDataCore/game/Verification.h"
#include "ModInstallerDataCore/platform/System.h"
#include "benchmarks/support/Bench.h"
#include "tests/support/TestGame.h"
#include "tools/samples/SampleFiles.h"

KORVATH_BENCHMARK(VerifyBinaries, 5)
{
    auto contents = SampleGames::StandardContents(GameType::KV5);
    const QByteArray bytes = SampleGames::Noise("binary", 1 << 20).repeated(64);
    QStringList names;
    for (int i = 0; i < 8; ++i)
        contents.Binaries[names.emplace_back(QString("bin/Library%1.dll").arg(i))] = bytes;
    const TestGame game(contents);
    const GameFolder folder(Edition::Of(GameType::KV5), game.Location.Root);
    const GameFiles known = GameFiles::Load();
    QStringList paths;
    for (const QString& name : names)
        paths << game.Location.Root + name;

    const int workers = Platform::ProcessorCount();
    Bench::Timing verifying, md5sum;
    for ([[maybe_unused]] auto round : state)
    {
        verifying.Measure([&] {
            const VerifyResult result = VerifyGame(folder, known.Find(folder.Game()), {}, {workers, workers});
            Bench::Require(result == VerifyResult::Passed, "the game passes");
        });
        md5sum.Measure([&] { Bench::RunProgram("md5sum", paths); });
    }
    // md5sum reads one file after the other on a single thread, while the verification may use as
    // many workers as there are processors.
    Bench::Ratio("verify 8 binaries of 64 MiB", verifying, 0.35, "md5sum", md5sum);
}
