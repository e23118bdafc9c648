/*
 * Measures how the window copes with very long package lists: redraws while idle, clicks, search
 * keystrokes and the loading itself. One benchmark opens a window per edition on 2,000 generated
 * packages and takes three measurements in turn, which share one counter raised by the window's
 * frame signal. Input and redraw events are sent directly, so that handling and drawing both fall
 * within the timed call. The other benchmark writes 20,000 small packages and watches the gaps
 * between frames until they are listed.
 */
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "benchmarks/support/Bench.h"
#include "tests/support/HandMadeZips.h"
#include "tests/support/Waiting.h"
#include "tests/window/harness/EditionTest.h"
#include "tests/window/harness/FrameGaps.h"

#include <QFile>
#include <QTest>

namespace
{
constexpr int PackageCount = 2000;
// About 16.7 ms, which an input and its drawing must fit into together.
constexpr double FrameMilliseconds = 1000.0 / 60;
// Counted per direction of a click and per kind of keystroke, so the click loop runs 30 times.
constexpr int Rounds = 15;

/// An edition's window on a long list, drawn in software at 1600 x 900.
class LongList : public EditionDriver
{
public:
    explicit LongList(GameType edition) : EditionDriver(edition), code(Edition::Of(edition).Code)
    {
        // Only "Wolves" contains "wol": packages 3, 8, 13 and so on, 400 of 2,000. The check after
        // the first timed keystroke counts on that share.
        const QStringList subjects{"Boats", "Clouds", "Rifles", "Wolves", "Menus"};
        for (int number = 0; number < PackageCount; ++number)
        {
            const QString name = QString("Better %1 %2").arg(subjects[number % subjects.size()]).arg(number);
            Game.AddPackage(name + ".k3", SampleGames::PackageBuilder(name)
                                              .Set("Category", QString::number(1 + number % 12))
                                              .Set("DefaultInclude", number % 2 ? "true" : "false")
                                              .Set("Description", QString("Changes a thing or two. ").repeated(20))
                                              .File(QString("mods\\%1.txt").arg(number), "x"));
        }
        // Video or snow would keep frames coming, and the idle measurement allows none.
        Game.Program.Write(Edition::Of(edition).SettingsName() + ".xml",
                           "<Settings><UseBgVideo>false</UseBgVideo><SnowEE>0</SnowEE><ZipPairs/></Settings>");
        Start();
        QObject::connect(Window.get(), &QQuickWindow::frameSwapped, [this] { ++frames; });
    }

    void MeasureIdling()
    {
        // The dialog's fade has to end first.
        QTest::qWait(1000);
        // Forgets the frames of the start and the fade; from here on not a single one is allowed.
        frames = 0;
        QTest::qWait(6000);
        Bench::AtMost(code + ": an idle window, in 6 s", frames, 0, "frames");
    }

    void MeasureClicks()
    {
        const auto rows = ItemsIn(Item("ic"), "listRow");
        // The rows that fit into the list, plus two for rows cut off at its edges. A list 700 high
        // with rows of 30 gives 25.3, so 25 rows may exist, however many packages there are.
        const auto fitting = Item("ic")->height() / rows.at(1)->height() + 2;
        Bench::AtMost(code + ": rows that exist of 2,000 packages", rows.size(), std::floor(fitting), "rows");

        QQuickItem* row = rows.at(1);
        Hover(row);
        // Taken once as a point in the scene, so the clicks do not depend on this row item staying
        // alive.
        const QPointF middle = row->mapToScene(row->boundingRect().center());
        Bench::Timing directions[2];
        // Each click undoes the one before, so even and odd rounds are timed apart and the slower
        // direction counts.
        for (int round = 0; round < 2 * Rounds; ++round)
        {
            // A copy of its own; a reference would compare the entry with itself after the click.
            const ListButton before = Controller().PackageEntries.Entries().at(1);
            UntilDrawn(directions[round % 2], [&] { ClickAt(middle); });
            Bench::Require(Controller().PackageEntries.Entries().at(1) != before, "the click changes the entry");
        }
        Report("click among 2,000 packages, until drawn", directions);
    }

    void MeasureKeystrokes()
    {
        Click("search_input");
        // Not timed. Every round begins and ends with this text in the field.
        Type("wo");
        Bench::Timing filtering[4];
        for (int round = 0; round < Rounds; ++round)
        {
            // The text goes from "wo" to "wol", "wol*", "wol" and back to "wo". Each step keeps
            // its own timing, so a quick one cannot hide a slow one.
            UntilDrawn(filtering[0], [&] { SendKey(Qt::Key_L, "l"); });
            Bench::Require(Captions("ic").size() == PackageCount / 5, "the keystroke filters the list");
            UntilDrawn(filtering[1], [&] { SendKey(Qt::Key_Asterisk, "*"); });
            UntilDrawn(filtering[2], [&] { SendKey(Qt::Key_Backspace); });
            UntilDrawn(filtering[3], [&] { SendKey(Qt::Key_Backspace); });
            Bench::Require(Captions("ic").size() > PackageCount, "the whole list is back");
        }
        Report("keystroke among 2,000 packages, until drawn", filtering);
    }

private:
    // The press is handled before sendEvent returns, which brings its work into the measured time.
    // No release follows.
    void SendKey(Qt::Key key, const QString& text = {}) const
    {
        QKeyEvent press(QEvent::KeyPress, key, {}, text);
        QCoreApplication::sendEvent(Window.get(), &press);
    }

    /// Times the input and the frame that follows it, without the wait for the screen between the two.
    void UntilDrawn(Bench::Timing& timing, const std::function<void()>& input)
    {
        // Lets frames of earlier input pass before the counter restarts; a late one would be
        // counted as a second frame.
        QTest::qWait(50);
        frames = 0;
        timing.Measure([&] {
            input();
            // The window draws while it handles this event, instead of at some later turn of the
            // event loop.
            QEvent drawNow(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(Window.get(), &drawNow);
        });
        // With no frame the input alone would have been timed, with two the drawing would have
        // been timed twice.
        Bench::Require(frames == 1, "a frame is drawn");
    }

    /// The slowest of several kinds of input.
    void Report(const QString& work, std::span<const Bench::Timing> kinds) const
    {
        // Needs at least one kind, as there is no largest of none. Of 4 ms and 20 ms, the 20 is
        // held against the limit.
        const double seconds = std::ranges::max(kinds, {}, &Bench::Timing::Seconds).Seconds();
        Bench::AtMost(code + ": " + work, seconds * 1000, FrameMilliseconds, "ms");
    }

    QString code;
    int frames = 0;
};
} // namespace

KORVATH_BENCHMARK(PackageList, 1)
{
    for ([[maybe_unused]] auto round : state)
    {
        for (const GameType edition : EditionsWithWindow())
        {
            LongList list(edition);
            list.MeasureIdling();
            list.MeasureClicks();
            // Leaves "wo" in the search field, so a measurement added after it would not start
            // from an empty search.
            list.MeasureKeystrokes();
        }
    }
}

// While a long list loads behind the loading dialog, the window goes on drawing its snow.
KORVATH_BENCHMARK(LoadingManyPackages, 1)
{
    constexpr int ManyPackages = 20'000;
    for ([[maybe_unused]] auto round : state)
    {
        EditionDriver window(GameType::KV5);
        Platform::CreateFolder(window.Game.PackagePath());
        for (int number = 0; number < ManyPackages; ++number)
        {
            const QString name = QString("Package %1").arg(number);
            // Written plainly: replacing each file safely would take minutes.
            QFile file(window.Game.PackagePath(name + ".k3"));
            const QByteArray info = QString("<PackageInfo><Name>%1</Name><Category>%2</Category>"
                                            "<DefaultInclude>%3</DefaultInclude><Files><File Source='a.txt' "
                                            "Target='mods\\%4.txt'/></Files></PackageInfo>")
                                        .arg(name)
                                        .arg(1 + number % 12)
                                        .arg(number % 2 ? "true" : "false")
                                        .arg(number)
                                        .toUtf8();
            const QByteArray package = HandMadeZip({StoredEntry("info.xml", info), StoredEntry("a.txt", "x")});
            Bench::Require(file.open(QIODevice::WriteOnly) && file.write(package) == package.size(),
                           "the package is written");
        }
        window.Game.Program.Write(
            Edition::Of(GameType::KV5).SettingsName() + ".xml",
            "<Settings><UseBgVideo>false</UseBgVideo><SnowEE>3000</SnowEE><ZipPairs/></Settings>");
        std::optional<FrameGaps> gaps;
        // FrameGaps needs an existing window, so it is made in the callback. The optional outside
        // keeps it alive until its result is read.
        window.Open({}, [&] { gaps.emplace(*window.Window); });
        // A dialog that has not opened yet looks like one that has closed, so the start of the
        // window and the length of the list are checked as well.
        Bench::Require(WaitUntil([&] {
                           return window.Window->HasStarted() && !window.Window->dialog.IsOpen() &&
                                  window.Controller().PackageEntries.Entries().size() > ManyPackages;
                       }),
                       "the list loads");
        Bench::AtMost("KV5: longest time without a frame while 20,000 packages load", double(gaps->Longest()), 500,
                      "ms");
    }
}
