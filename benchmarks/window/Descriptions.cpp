#include "ModInstallerDataCore/game/Edition.h"
#include "UILibrary/html/HtmlPanel.h"
#include "benchmarks/support/Bench.h"
#include "tests/support/Waiting.h"
#include "tests/window/harness/EditionTest.h"
#include "tests/window/harness/LiveTime.h"
#include "tools/samples/videos/SampleVideos.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
constexpr int Rounds = 8;
/// The pause in which a newer hover takes the place of an older one.
constexpr double HoverPauseMilliseconds = 500;

/// KV5's window with a few packages, still or with the snow falling and the menu video playing.
class HoveredPackages : public EditionDriver
{
public:
    explicit HoveredPackages(bool live) : EditionDriver(SampleGames::WithMenuVideos(GameType::KV5))
    {
        for (const QString name : {"Boats", "Clouds", "Rifles", "Wolves"})
            Game.AddPackage(name + ".k3", SampleGames::PackageBuilder(name)
                                              .Set("Description", QString("Changes a thing or two. ").repeated(20))
                                              .File("mods\\" + name + ".txt", "x"));
        SampleGames::MakeVideoPack(GameType::KV5, Game.Program.Path());
        const QString settings = "<Settings><Language>en</Language><UseBgVideo>%1</UseBgVideo><SnowEE>%2</SnowEE>"
                                 "<ZipPairs/></Settings>";
        Game.Program.Write(Edition::Of(GameType::KV5).SettingsName() + ".xml",
                           settings.arg(live ? "true" : "false", live ? "3000" : "0").toUtf8());
        if (live)
            liveTime.emplace(Time);
        Start();
        AwaitIdle();
    }

    /// From the pointer's arrival on a row to the frame that shows its package, less the pause: the middle of several.
    double Milliseconds()
    {
        auto* view = Window->rootObject()->findChild<HtmlPanel*>();
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round)
        {
            const QString caption = round % 2 ? "Boats" : "Wolves";
            QQuickItem* row = Row("ic", caption);
            // Long enough for the controls to rest, as they do before a player moves the pointer.
            QTest::qWait(1000);
            const QPoint middle = row->mapToScene(row->boundingRect().center()).toPoint();
            QElapsedTimer sinceHover;
            std::optional<qint64> shown;
            const QMetaObject::Connection drawn = QObject::connect(
                Window.get(), &QQuickWindow::frameSwapped, Window.get(),
                [&] {
                    if (!shown && view->Text().contains('>' + caption + '<'))
                        shown = sinceHover.elapsed();
                },
                Qt::DirectConnection);
            sinceHover.start();
            QTest::mouseMove(Window.get(), middle);
            Bench::Require(WaitUntil([&] { return shown.has_value(); }), "the description is shown");
            QObject::disconnect(drawn);
            times.push_back(double(*shown) - HoverPauseMilliseconds);
            // Away from the list, so that the next row is entered anew.
            QTest::mouseMove(Window.get(), QPoint(Window->width() - 5, Window->height() / 2));
        }
        std::ranges::nth_element(times, times.begin() + times.size() / 2);
        return times[times.size() / 2];
    }

private:
    std::optional<LiveTime> liveTime;
};
} // namespace

// The snow and the video draw on while the pointer rests on a row: its description waits for no frame of theirs, and
// comes later than without them only by what its frame costs beneath them.
KORVATH_BENCHMARK(DescriptionUnderSnowAndVideo, 1)
{
    for ([[maybe_unused]] auto round : state)
    {
        const double still = HoveredPackages(false).Milliseconds();
        const double live = HoveredPackages(true).Milliseconds();
        Bench::AtMost("KV5: a hovered package's description under snow and video, later than without", live - still, 40,
                      "ms");
    }
}
