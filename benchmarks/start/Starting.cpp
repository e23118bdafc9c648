#include "ModInstallerDataCore/game/Edition.h"
#include "benchmarks/support/Bench.h"
#include "tests/program/Desktop.h"
#include "tests/support/TestGame.h"
#include "tools/samples/videos/SampleVideos.h"
#include "tools/samples/videos/VideoEncoder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <unistd.h>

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

    /// The processor time of all of the process's threads so far.
    double ProcessorSeconds() const
    {
        QFile stat(QString("/proc/%1/stat").arg(process.processId()));
        Bench::Require(stat.open(QIODevice::ReadOnly), "the program still runs");
        // The fields after the name, which may hold blanks, from the state on.
        const QStringList fields = QString(stat.readAll()).section(')', -1).split(' ', Qt::SkipEmptyParts);
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// The frames that Qt reports drawn in the next `seconds`. Its reports are read as they come, so that it never
    /// waits to write them.
    int FramesDrawnIn(double seconds)
    {
        QElapsedTimer clock;
        clock.start();
        int frames = 0;
        QByteArray reports;
        while (clock.nsecsElapsed() < static_cast<qint64>(seconds * 1e9))
        {
            process.waitForReadyRead(50);
            reports += process.readAll().toLower();
            const qsizetype lineEnd = reports.lastIndexOf('\n') + 1;
            frames += static_cast<int>(reports.left(lineEnd).count("frame rendered"));
            reports.remove(0, lineEnd);
        }
        return frames;
    }

    qint64 ProcessId() const { return process.processId(); }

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
    explicit Installation(GameType game) : Installation(SampleGames::StandardContents(game)) {}

    explicit Installation(const SampleGames::GameContents& contents)
        : Game(contents), Code(Edition::Of(contents.Game).Code)
    {
        Game.AddPrefix();
        Game.AddSampleMods();
        Bench::RunProgram(KORVATH_CMAKE, {"--install", KORVATH_BUILD_DIR, "--prefix", Game.Program.Path()});
        Set(false, false);
    }

    /// Snow on every day, and the background video.
    void Set(bool snow, bool video) const
    {
        Game.Program.Write("Settings" + Code + ".xml", QString("<Settings><Language>en</Language><SnowEE>%1</SnowEE>"
                                                               "<UseBgVideo>%2</UseBgVideo></Settings>")
                                                           .arg(snow ? 3000 : 0)
                                                           .arg(video ? "true" : "false")
                                                           .toUtf8());
    }

    Running Start() const { return {Game.Program.Path("bin/VeldraModInstaller"), {"-game=" + Code.toLower()}}; }

    TestGame Game;
    QString Code;
};

/// With a null `backend`, Qt and the program choose the renderer, as they do for a new user.
void MeasureFirstFrame(benchmark::State& state, const char* backend, const QString& renderer)
{
    const Installation installation(GameType::KV5);
    const Desktop desktop;
    if (backend)
        qputenv("QT_QUICK_BACKEND", backend);
    else
        qunsetenv("QT_QUICK_BACKEND");
    Bench::Timing ours, empty;
    for ([[maybe_unused]] auto round : state)
    {
        ours.Add(installation.Start().SecondsToFirstFrame);
        empty.Add(Running(KORVATH_EMPTY_WINDOW).SecondsToFirstFrame);
    }
    Bench::Ratio("start to KV5's first frame, " + renderer, ours, 2, "empty Qt Quick window", empty);
}
/// The game with the videos of its backgrounds in its archives.
SampleGames::GameContents WithVideos(GameType game)
{
    SampleGames::GameContents contents = SampleGames::StandardContents(game);
    SampleGames::AddMenuVideos(contents);
    return contents;
}

struct Liveliness
{
    double Cores = 0;
    double FramesPerSecond = 0;
};

/// Watches the window for 10 s once its start is over, the pointer resting outside it.
Liveliness Watch(const Installation& installation, const Desktop& desktop)
{
    constexpr int Seconds = 10;
    Running program = installation.Start();
    // The start checks the game behind a loading dialog, and then the video begins.
    program.FramesDrawnIn(7);
    const QString window = desktop.Do({"search", "--onlyvisible", "--pid", QString::number(program.ProcessId())});
    Bench::Require(!window.isEmpty(), "the window shows");
    desktop.Do({"windowactivate", "--sync", window.section('\n', 0, 0), "mousemove", "0", "0"});
    program.FramesDrawnIn(1);
    const double before = program.ProcessorSeconds();
    const int frames = program.FramesDrawnIn(Seconds);
    // A frame that was due as the count began is not held against the rate.
    return {.Cores = (program.ProcessorSeconds() - before) / Seconds,
            .FramesPerSecond = static_cast<double>(std::max(frames - 1, 0)) / Seconds};
}
} // namespace

// A watched window costs what its snow and its video need, in either renderer, and draws no more often than they
// change.
KORVATH_BENCHMARK(LiveWindows, 1)
{
    constexpr double SnowRate = 25;
    const struct
    {
        const char* Backend;
        QString Renderer;
        double MostCores;
    } renderers[] = {{"software", "software renderer", 0.1},
                     {nullptr, "no renderer named, where Qt would take Mesa's software OpenGL", 0.2}};
    const struct
    {
        bool Snow;
        bool Video;
        QString Content;
        double CoresFactor;
        double MostFrames;
    } contents[] = {{true, false, "snow", 1, SnowRate},
                    {false, true, "the video", 1, SampleGames::VideoFrameRate},
                    {true, true, "snow and video", 1.5, SnowRate}};
    for ([[maybe_unused]] auto round : state)
    {
        for (const GameType game : {GameType::KV4, GameType::KV5})
        {
            const Installation installation(WithVideos(game));
            SampleGames::MakeVideoPack(game, installation.Game.Program.Path());
            const Desktop desktop;
            for (const auto& renderer : renderers)
            {
                if (renderer.Backend)
                    qputenv("QT_QUICK_BACKEND", renderer.Backend);
                else
                    qunsetenv("QT_QUICK_BACKEND");
                for (const auto& content : contents)
                {
                    installation.Set(content.Snow, content.Video);
                    const Liveliness live = Watch(installation, desktop);
                    const QString what = installation.Code + ", " + content.Content + ", " + renderer.Renderer;
                    Bench::AtMost(what + ": processor time", live.Cores, renderer.MostCores * content.CoresFactor,
                                  "cores");
                    Bench::AtMost(what + ": frames drawn", live.FramesPerSecond, content.MostFrames, "per s");
                }
            }
        }
    }
}

KORVATH_BENCHMARK(FirstFrameWithOpenGL, 10)
{
    MeasureFirstFrame(state, "rhi", "OpenGL");
}

KORVATH_BENCHMARK(FirstFrameInSoftware, 10)
{
    MeasureFirstFrame(state, "software", "software renderer");
}

// Under Xvfb, whose OpenGL is drawn by the processor.
KORVATH_BENCHMARK(FirstFrameWithNoRendererNamed, 10)
{
    MeasureFirstFrame(state, nullptr, "no renderer named");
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
