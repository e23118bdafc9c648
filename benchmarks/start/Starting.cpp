#include "ModInstallerDataCore/game/Edition.h"
#include "benchmarks/support/Bench.h"
#include "tests/program/Desktop.h"
#include "tests/support/TestGame.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace
{
/// A program that runs until this object ends.
class Running
{
public:
    /// Returns once Qt reports the program's first frame.
    Running(const QString& program, const QStringList& arguments = {})
    {
        qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setReadChannel(QProcess::StandardError);
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        for (QByteArray report; !report.toLower().contains("frame rendered"); report += process.readAll())
            Bench::Require(process.waitForReadyRead(), program + " draws a frame");
        SecondsToFirstFrame = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    }

    ~Running()
    {
        process.kill();
        process.waitForFinished();
    }

    /// The memory that is the process's own, without the files that it has mapped.
    double PrivateMiB() const
    {
        QFile status(QString("/proc/%1/status").arg(process.processId()));
        Bench::Require(status.open(QIODevice::ReadOnly), "the program still runs");
        return QString(status.readAll()).section("RssAnon:", 1).section("kB", 0, 0).toDouble() / 1024;
    }

    double SecondsToFirstFrame = 0;

private:
    QProcess process;
};

/// The program as it is from the second start on: with a game, mods and settings.
struct Installation
{
    explicit Installation(GameType game) : Game(game), Code(Edition::Of(game).Code)
    {
        Game.AddPrefix();
        Game.AddSampleMods();
        Bench::RunProgram(KORVATH_CMAKE, {"--install", KORVATH_BUILD_DIR, "--prefix", Game.Program.Path()});
        Game.Program.Write("Settings" + Code + ".xml",
                           "<Settings><Language>en</Language><SnowEE>0</SnowEE></Settings>");
    }

    Running Start() const { return {Game.Program.Path("bin/VeldraModInstaller"), {"-game=" + Code.toLower()}}; }

    TestGame Game;
    QString Code;
};

void MeasureFirstFrame(benchmark::State& state, const char* backend, const QString& renderer)
{
    const Installation installation(GameType::KV5);
    const Desktop desktop;
    qputenv("QT_QUICK_BACKEND", backend);
    Bench::Timing ours, empty;
    for ([[maybe_unused]] auto round : state)
    {
        ours.Add(installation.Start().SecondsToFirstFrame);
        empty.Add(Running(KORVATH_EMPTY_WINDOW).SecondsToFirstFrame);
    }
    Bench::Ratio("start to KV5's first frame, " + renderer, ours, 2, "empty Qt Quick window", empty);
}
} // namespace

KORVATH_BENCHMARK(FirstFrameWithOpenGL, 10)
{
    MeasureFirstFrame(state, "rhi", "OpenGL");
}

KORVATH_BENCHMARK(FirstFrameInSoftware, 10)
{
    MeasureFirstFrame(state, "software", "software renderer");
}

KORVATH_BENCHMARK(IdleMemory, 1)
{
    // The pictures of all editions together come to several times this.
    constexpr double MostMiB = 150;
    for ([[maybe_unused]] auto round : state)
    {
        for (const Edition& edition : Edition::All())
        {
            const Installation installation(edition.Game);
            const Desktop desktop;
            qputenv("QT_QUICK_BACKEND", "software");
            const Running program = installation.Start();
            // The start's loading dialogs take about half of this.
            QThread::sleep(6);
            Bench::AtMost("memory of the idle " + edition.Code + " window", program.PrivateMiB(), MostMiB, "MiB");
        }
    }
}
