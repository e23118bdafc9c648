#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "benchmarks/support/Bench.h"
#include "tests/program/Desktop.h"
#include "tests/support/HandMadeSevenZips.h"
#include "tests/support/HandMadeZips.h"
#include "tests/support/TestGame.h"
#include "tests/support/Waiting.h"
#include "tools/samples/videos/SampleVideos.h"
#include "tools/samples/videos/VideoEncoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRectF>
#include <QThread>

#include <cmath>
#include <future>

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
    double PrivateMiB() const { return StatusMiB("RssAnon:"); }

    /// The most memory that the process has held so far, the files that it has mapped included.
    double PeakMiB() const { return StatusMiB("VmHWM:"); }

    double SecondsToFirstFrame = 0;

private:
    double StatusMiB(const QString& field) const
    {
        QFile status(QString("/proc/%1/status").arg(process.processId()));
        Bench::Require(status.open(QIODevice::ReadOnly), "the program still runs");
        return QString(status.readAll()).section(field, 1).section("kB", 0, 0).toDouble() / 1024;
    }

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

    Running Start(const QStringList& arguments = {}) const
    {
        return {Game.Program.Path("bin/VeldraModInstaller"), QStringList{"-game=" + Code.toLower()} + arguments};
    }

    TestGame Game;
    QString Code;
};

/// With a null `backend`, Qt and the program choose the renderer, as they do for a new user.
void ChooseRenderer(const char* backend)
{
    if (backend)
        qputenv("QT_QUICK_BACKEND", backend);
    else
        qunsetenv("QT_QUICK_BACKEND");
}

void MeasureFirstFrame(benchmark::State& state, const char* backend, const QString& renderer)
{
    const Installation installation(GameType::KV5);
    const Desktop desktop;
    ChooseRenderer(backend);
    Bench::Timing ours, empty;
    for ([[maybe_unused]] auto round : state)
    {
        ours.Add(installation.Start().SecondsToFirstFrame);
        empty.Add(Running(KORVATH_EMPTY_WINDOW).SecondsToFirstFrame);
    }
    Bench::Ratio("start to KV5's first frame, " + renderer, ours, 2, "empty Qt Quick window", empty);
}
/// The game with the videos of its backgrounds in its archives.
/// The snow's frames a second.
constexpr double SnowRate = 25;

struct Renderer
{
    const char* Backend;
    QString Name;
    /// What a window at rest with snow may cost in it.
    double MostCores;
};

const Renderer Renderers[] = {{"software", "software renderer", 0.1},
                              {nullptr, "no renderer named, where Qt would take Mesa's software OpenGL", 0.2}};

/// Runs `watch` on every edition's window, with the videos of its backgrounds, in each renderer.
void InEachLiveWindow(const std::function<void(const Installation&, const Desktop&, const Renderer&)>& watch)
{
    for (const Edition& edition : Edition::All())
    {
        const GameType game = edition.Game;
        const Installation installation(SampleGames::WithMenuVideos(game));
        SampleGames::MakeVideoPack(game, installation.Game.Program.Path());
        const Desktop desktop;
        for (const Renderer& renderer : Renderers)
        {
            ChooseRenderer(renderer.Backend);
            watch(installation, desktop, renderer);
        }
    }
}

constexpr int WatchedSeconds = 10;

struct Liveliness
{
    double Cores = 0;
    double FramesPerSecond = 0;
};

/// What the user does in the watched window. Either may be left empty.
struct Use
{
    template <typename Result>
    using InWindow = std::function<Result(const Installation&, const Desktop&, const QString& window)>;

    /// Done once the window is active, a second before the watch begins.
    InWindow<void> Before;
    /// xdotool's commands, which run alongside the watched seconds.
    InWindow<QStringList> Meanwhile;
};

/// Watches the window once its start is over, the pointer resting outside it unless `use` moves it.
Liveliness Watch(const Installation& installation, const Desktop& desktop, const Use& use = {})
{
    Running program = installation.Start();
    // The start checks the game behind a loading dialog, and then the video begins.
    program.FramesDrawnIn(7);
    const QString window =
        desktop.Do({"search", "--onlyvisible", "--pid", QString::number(program.ProcessId())}).section('\n', 0, 0);
    Bench::Require(!window.isEmpty(), "the window shows");
    desktop.Do({"windowactivate", "--sync", window, "mousemove", "0", "0"});
    if (use.Before)
        use.Before(installation, desktop, window);
    program.FramesDrawnIn(1);
    // On a thread of its own, so that the program's frames are read while xdotool works.
    const std::future<void> meanwhile = std::async(std::launch::async, [&] {
        if (use.Meanwhile)
            desktop.Do(use.Meanwhile(installation, desktop, window));
    });
    const double before = program.ProcessorSeconds();
    const int frames = program.FramesDrawnIn(WatchedSeconds);
    // A frame that was due as the count began is not held against the rate.
    const Liveliness live{.Cores = (program.ProcessorSeconds() - before) / WatchedSeconds,
                          .FramesPerSecond = static_cast<double>(std::max(frames - 1, 0)) / WatchedSeconds};
    meanwhile.wait();
    return live;
}

/// Where the pointer passes over the package list, which fills the left of either edition's window with rows, as
/// parts of the window's width and height: the window scales a picture of 1600 x 900.
const QRectF PackageRows(26 / 1600.0, 150 / 900.0, 580 / 1600.0, 650 / 900.0);

/// The pointer sweeps up and down over the package rows in the window's current size, so that one row after the
/// other takes on its hover look, for as long as the watch lasts.
QStringList SweepOverPackages(const Installation&, const Desktop& desktop, const QString& window)
{
    constexpr int MoveMs = 20;
    // Nine pixels of the 1600 x 900 picture a move: a pointer moved briskly.
    constexpr double Step = 0.01;
    const QStringList size = desktop.Do({"getwindowgeometry", "--shell", window}).split('\n');
    const double width = size.filter("WIDTH=").value(0).section('=', 1).toDouble();
    const double height = size.filter("HEIGHT=").value(0).section('=', 1).toDouble();
    Bench::Require(width > 0 && height > 0, "the window has a size");
    QStringList commands;
    for (int move = 0; move < WatchedSeconds * 1000 / MoveMs; ++move)
    {
        // There and back along the rows.
        const double along = std::fmod(move * Step, 2 * PackageRows.height());
        const double y = PackageRows.top() + std::min(along, 2 * PackageRows.height() - along);
        commands << "mousemove"
                 << "--window" << window << QString::number(qRound(PackageRows.center().x() * width))
                 << QString::number(qRound(y * height)) << "sleep" << QString::number(MoveMs / 1000.0);
    }
    return commands;
}

/// P in the packages' view asks to restore the game's files; with nothing installed, a message says that there is
/// nothing to restore, and stays until it is answered.
void OpenMessage(const Installation& installation, const Desktop& desktop, const QString& window)
{
    const auto told = [&] { return installation.Game.Program.Log().count("No files changed."); };
    const qsizetype before = told();
    desktop.Press(window, "p");
    Bench::Require(WaitUntil([&] { return told() > before; }), "P opens the message that there is nothing to restore");
}
} // namespace

// A watched window costs what its snow and its video need, in either renderer, and draws no more often than they
// change.
KORVATH_BENCHMARK(LiveWindows, 1)
{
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
        InEachLiveWindow([&](const Installation& installation, const Desktop& desktop, const Renderer& renderer) {
            for (const auto& content : contents)
            {
                installation.Set(content.Snow, content.Video);
                const Liveliness live = Watch(installation, desktop);
                const QString what = installation.Code + ", " + content.Content + ", " + renderer.Name;
                Bench::AtMost(what + ": processor time", live.Cores, renderer.MostCores * content.CoresFactor, "cores");
                Bench::AtMost(what + ": frames drawn", live.FramesPerSecond, content.MostFrames, "per s");
            }
        });
    }
}

// A pointer over the package list or a message over snow and video changes little of the window: it costs little
// more than they do, and frames stay paced as at rest.
KORVATH_BENCHMARK(WindowsInUse, 1)
{
    const struct
    {
        QString Name;
        double MostCores;
        Use Doing;
    } uses[] = {{"pointer sweeping over the package list", 0.3, {.Meanwhile = SweepOverPackages}},
                {"a message open", 0.15, {.Before = OpenMessage}}};
    for ([[maybe_unused]] auto round : state)
    {
        InEachLiveWindow([&](const Installation& installation, const Desktop& desktop, const Renderer& renderer) {
            installation.Set(true, true);
            for (const auto& use : uses)
            {
                const Liveliness live = Watch(installation, desktop, use.Doing);
                const QString what = installation.Code + ", snow and video, " + use.Name + ", " + renderer.Name;
                Bench::AtMost(what + ": processor time", live.Cores, use.MostCores, "cores");
                Bench::AtMost(what + ": frames drawn", live.FramesPerSecond, SnowRate, "per s");
            }
        });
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

namespace
{
constexpr int MillionEntries = 1'000'000;

/// The peak of a start that has done what `done` looks for in the log, once its memory has stopped growing.
double PeakOfStart(const Installation& installation, const QStringList& arguments, const QString& done)
{
    const qsizetype before = installation.Game.Program.Log().count(done);
    const Running program = installation.Start(arguments);
    Bench::Require(WaitUntil([&] { return installation.Game.Program.Log().count(done) > before; }),
                   "the start logs " + done + ", but the log ends: " + installation.Game.Program.Log().right(1500));
    double peak = program.PeakMiB();
    for (int stillRounds = 0; stillRounds < 8; ++stillRounds)
    {
        // The desktop's programs go on being heard meanwhile.
        QElapsedTimer quarter;
        quarter.start();
        while (quarter.elapsed() < 250)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (program.PeakMiB() > peak)
            stillRounds = -1;
        peak = program.PeakMiB();
    }
    return peak;
}

QByteArray PresetOfAMillionNames()
{
    QByteArray preset = "<ModInstallerPreset><GameType>6</GameType><Packages>";
    for (int number = 0; number < MillionEntries; ++number)
        preset += "<Package FileName='Package " + QByteArray::number(number) + ".k3'/>";
    return preset + "</Packages></ModInstallerPreset>";
}
} // namespace

// Files that state a million entries or names cost a start what a plain one costs, as they are refused by what they
// state. A start whose load ends in a message begins its video only once the message is answered, so that it may stay
// some tens of MiB below a plain one.
KORVATH_BENCHMARK(StartWithAMillionEntries, 1)
{
    constexpr double MostMiB = 64;
    for ([[maybe_unused]] auto round : state)
    {
        const Installation installation(GameType::KV5);
        installation.Set(true, true);
        const Desktop desktop;
        ChooseRenderer(nullptr);
        // Before the messages of unusable packages, and the import of a preset.
        const QString loaded = "Updating list of packages completed.";
        // The video's frames make the peak of a start vary by some tens of MiB; the lower of two is the plain one.
        const double plain = std::min(PeakOfStart(installation, {}, loaded), PeakOfStart(installation, {}, loaded));

        std::vector<HandMadeEntry> entries = EmptyEntries(MillionEntries);
        entries.push_back(StoredEntry("info.xml", "<PackageInfo><Name>Many</Name></PackageInfo>"));
        const auto packageRow = [&](const QString& name, const QByteArray& bytes, const QString& row) {
            installation.Game.Program.Write("ModifiedFilesKV5/" + name, bytes);
            Bench::AtMost("KV5: peak memory of a start with " + row + ", above a plain start",
                          PeakOfStart(installation, {}, loaded) - plain, MostMiB, "MiB");
            Platform::RemoveFile(installation.Game.Program.Path("ModifiedFilesKV5/" + name));
        };
        packageRow("Many.k3", HandMadeZip(entries), "a package of a million entries");
        packageRow("Before.k3", HandMadeZip(entries, Zip64Records::BeforeDirectory),
                   "a package of a million entries whose Zip64 record lies before its directory");
        packageRow("Empty.k5", HandMadeSevenZip(EmptyEntriesDirectory(10'000'000)),
                   "a 7z package of ten million empty entries");
        packageRow("Blocks.k5", HandMadeSevenZip(BlocksDirectory(3'000'000, CopyBlock, 1)),
                   "a 7z package of three million blocks");

        const QString preset = installation.Game.Program.Write("Many.k3p", PresetOfAMillionNames());
        Bench::AtMost("KV5: peak memory of a start that imports a preset of a million names, above a plain start",
                      PeakOfStart(installation, {preset}, loaded) - plain, MostMiB, "MiB");

        const QString savesLoaded = "Saves loaded.";
        const double plainSaves = std::min(PeakOfStart(installation, {"-saves"}, savesLoaded),
                                           PeakOfStart(installation, {"-saves"}, savesLoaded));
        entries.back() = StoredEntry("saves.xml", "<ModInstallerSaves/>");
        const auto savesRow = [&](const QByteArray& bytes, const QString& row) {
            installation.Game.Program.Write("ModInstallerSavesKV5.bin", bytes);
            Bench::AtMost("KV5, the savegame panel alone: peak memory of a start with a savegame archive of a million "
                          "entries" +
                              row + ", above a plain one",
                          PeakOfStart(installation, {"-saves"}, savesLoaded) - plainSaves, MostMiB, "MiB");
        };
        savesRow(HandMadeZip(entries), "");
        savesRow(HandMadeZip(entries, Zip64Records::BeforeDirectory), " whose Zip64 record lies before its directory");
    }
}
