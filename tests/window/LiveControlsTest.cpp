#include "ModInstallerDataCore/game/Edition.h"
#include "UILibrary/items/ForegroundBase.h"
#include "UILibrary/items/Picture.h"
#include "tests/window/harness/AnimationTime.h"
#include "tests/window/harness/EditionTest.h"
#include "tests/window/harness/LiveTime.h"
#include "tools/samples/videos/SampleVideos.h"

#include <QPainter>
#include <QQuickItemGrabResult>
#include <QScreen>
#include <QTimer>
#include <QtTest/qtest_gui.h>

using namespace std::chrono_literals;

// The controls of a window lie in a foreground that the picture beneath draws into itself while they rest and the snow
// falls or the video plays. Whatever a user does, the screen must show what the window holds from the first frame
// that follows. Each step of a walk through the window is done twice: in a still window (a day in June, no video), and
// in a live one (30 December, as the snow falls and the video plays in real time). After each step, each of the next
// frames of the live window as the screen shows it (the window's pixels as the frame left them) is compared with the
// same moment drawn anew with the controls on their own, and the controls that the live window holds are compared
// with the still one's.
namespace
{
/// Drawn above everything, it draws nothing, but no picture beneath can carry the controls while it is shown.
class Cover : public QQuickItem
{
public:
    explicit Cover(QQuickItem* parent) : QQuickItem(parent)
    {
        setFlag(ItemHasContents);
        setVisible(false);
    }

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override
    {
        delete node;
        return nullptr;
    }
};

/// How far one picture is from another, each laid over black: a picture of the controls with an alpha channel and one
/// without are alike where one is the other over black.
struct Difference
{
    int Pixels = 0;
    int Largest = 0;

    /// Counts the pixels that differ by more than `tolerance` in a channel.
    static Difference Between(const QImage& one, const QImage& other, int tolerance = 0)
    {
        const QImage a = one.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage b = other.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (a.size() != b.size())
            return {.Pixels = std::max(a.width() * a.height(), b.width() * b.height()), .Largest = 255};
        Difference difference;
        for (int y = 0; y < a.height(); ++y)
        {
            const auto* first = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* second = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
            {
                if ((first[x] | 0xff000000) == (second[x] | 0xff000000))
                    continue;
                const int largest = std::max({std::abs(qRed(first[x]) - qRed(second[x])),
                                              std::abs(qGreen(first[x]) - qGreen(second[x])),
                                              std::abs(qBlue(first[x]) - qBlue(second[x]))});
                difference.Pixels += largest > tolerance ? 1 : 0;
                difference.Largest = std::max(difference.Largest, largest);
            }
        }
        return difference;
    }
};

class LiveControls : public EditionTest
{
public:
    LiveControls() : EditionTest(SampleGames::WithMenuVideos(GetParam())) {}

    struct Step
    {
        QString Name;
        std::function<void(LiveControls&)> Do;
        /// The editions that have it; empty for all.
        std::vector<GameType> Editions = {};

        bool Applies(GameType edition) const { return Editions.empty() || std::ranges::count(Editions, edition); }
    };

    /// What one step left on the screen.
    struct Seen
    {
        /// The worst of the live window's frames after the step, against the same moment drawn anew.
        Difference Shown;
        int Frames = 0;
        /// Whether the picture beneath carried the controls as the step began.
        bool Carried = false;
        QImage Controls;
    };

    void SetUp() override
    {
        Game.AddSampleMods();
        SampleGames::MakeVideoPack(GetParam(), Game.Program.Path());
    }

    /// Opens the window, still or live, and does the steps that the edition has.
    std::vector<Seen> Walk(bool live, const std::vector<Step>& steps)
    {
        const QString settings = "<Settings><Language>en</Language><UseBgVideo>%1</UseBgVideo>"
                                 "<ProfileLocation>%2</ProfileLocation></Settings>";
        Game.Program.Write(Edition::Of(GetParam()).SettingsName() + ".xml",
                           settings.arg(live ? "true" : "false", savegames).toUtf8());
        std::optional<LiveTime> liveTime;
        if (live)
            liveTime.emplace(Time);
        Start();
        AwaitIdle();
        cover = new Cover(Window->contentItem());
        cover->setSize(Window->size());
        foreground = Window->contentItem()->findChild<ForegroundBase*>();
        const QMetaObject::Connection checking = QObject::connect(
            Window.get(), &QQuickWindow::frameSwapped, Window.get(), [this] { CheckFrame(); }, Qt::DirectConnection);
        for (Picture* picture : Window->contentItem()->findChildren<Picture*>())
            QObject::connect(picture, &Picture::drawnAnew, Window.get(), [this] { picturesDrawn = true; });

        std::vector<Seen> seen;
        for (const Step& step : steps)
        {
            if (!step.Applies(GetParam()))
                continue;
            // Long enough for the controls to rest, and for the picture beneath to carry them.
            QTest::qWait(live ? 1000 : 100);
            current = {.Carried = foreground && foreground->Carried()};
            step.Do(*this);
            // The controls are compared at the same point of their animations after the step in both windows, however
            // long the frames of the live one take to draw and to check.
            animations.HoldAfter(600ms);
            if (live)
            {
                framesToCheck = FramesChecked;
                std::ignore = WaitUntil([this] { return framesToCheck == 0; });
            }
            animations.AwaitHeld();
            current.Controls = ControlsAsShown();
            animations.Release();
            seen.push_back(current);
        }
        QObject::disconnect(checking);
        return seen;
    }

    /// On each frame that follows a step: the screen as that frame left it, against the window drawn anew at the same
    /// moment with the controls on their own. Nothing else runs in between, so the snow and the video stand still.
    /// Only the frames that draw the pictures beneath anew count: in another, one of them may hold a frame that is to
    /// be drawn with the next, which the window drawn anew would show already.
    void CheckFrame()
    {
        const bool drawn = std::exchange(picturesDrawn, false);
        if (framesToCheck == 0 || checking || !drawn)
            return;
        --framesToCheck;
        checking = true;
        ++current.Frames;
        const QImage shown = Window->screen()->grabWindow(Window->winId()).toImage();
        cover->setVisible(true);
        // The second, in case a picture carried the controls in the first.
        Window->grabWindow();
        const QImage held = Window->grabWindow();
        cover->setVisible(false);
        const Difference difference = Difference::Between(shown, held);
        if (difference.Pixels > current.Shown.Pixels)
            current.Shown = difference;
        checking = false;
    }

    /// The controls alone, at the strength at which the screen shows them. A picture of an item leaves out its own
    /// opacity and that of the items around it, with which a layout may fade its whole main screen behind a dialog;
    /// a picture beneath that carries the controls draws them as they rest, whole.
    QImage ControlsAsShown() const
    {
        if (!foreground)
            return {};
        const QSharedPointer<QQuickItemGrabResult> grab = foreground->grabToImage();
        bool ready = false;
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
        Await("the picture of the controls", [&] { return ready; });
        qreal opacity = 1;
        if (!foreground->Carried())
        {
            for (const QQuickItem* item = foreground; item; item = item->parentItem())
                opacity *= item->opacity();
        }
        QImage shown(grab->image().size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        QPainter painter(&shown);
        painter.setOpacity(opacity);
        painter.drawImage(0, 0, grab->image());
        painter.end();
        return shown;
    }

    void MovePointer(QPoint to) const { QTest::mouseMove(Window.get(), to); }

    /// Turns the wheel over the middle of a control, the pointer resting there.
    void Wheel(const QString& name, int angle) const
    {
        const QPointF middle = Bounds(name).center();
        MovePointer(middle.toPoint());
        QWheelEvent wheel(middle, Window->mapToGlobal(middle), {}, {0, angle}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Window.get(), &wheel);
    }

    static constexpr int FramesChecked = 4;
    /// The pointer comes to rest where no control is.
    static constexpr QPoint Aside{1595, 600};
    static const std::vector<Step>& Steps();

    const QString savegames = Game.AddSavegames();
    AnimationTime animations;
    QPointer<Cover> cover;
    QPointer<ForegroundBase> foreground;
    int framesToCheck = 0;
    bool checking = false;
    bool picturesDrawn = false;
    Seen current;
};

const std::vector<LiveControls::Step>& LiveControls::Steps()
{
    using enum GameType;
    using S = LiveControls;
    const auto clickRow = [](const QString& row) {
        return [row](S& s) {
            s.Click(s.Row("ic", row));
            s.MovePointer(Aside);
        };
    };
    const auto closeTheMessage = [](S& s) {
        s.Click("button_ok");
        s.AwaitIdle();
    };
    static const std::vector<LiveControls::Step> steps = {
        {"hover a package", [](S& s) { s.Hover(s.Row("ic", "Brighter Nights")); }},
        {"hover another package", [](S& s) { s.Hover(s.Row("ic", "True Darkness")); }},
        {"the pointer leaves the list", [](S& s) { s.MovePointer(Aside); }},
        {"include a package", [](S& s) { s.Click(s.Row("ic", "Brighter Nights")); }},
        {"include another of its group", [](S& s) { s.Click(s.Row("ic", "True Darkness")); }},
        {"the pointer leaves the list again", [](S& s) { s.MovePointer(Aside); }},
        {"the conflicts", [](S& s) { s.Press(Qt::Key_T); }, {KV4, KVO, KV5, KVGT, KV6}},
        {"all packages again", [](S& s) { s.Press(Qt::Key_T); }, {KV4, KVO, KV5, KVGT, KV6}},
        {"hover a button of the bar", [](S& s) { s.Hover("button_restore"); }},
        {"the pointer leaves the bar", [](S& s) { s.MovePointer(Aside); }},
        {"type in the search box",
         [](S& s) {
             s.Click("search_input");
             s.Type("wil");
             s.MovePointer(Aside);
         }},
        {"erase the search",
         [](S& s) {
             for (int times = 0; times < 4; ++times)
                 s.Press(Qt::Key_Backspace);
         }},
        {"collapse a category", clickRow("Graphics")},
        {"expand it again", clickRow("Graphics")},
        {"scroll the list", [](S& s) { s.Wheel("ic", -360); }},
        {"scroll it back", [](S& s) { s.Wheel("ic", 360); }},
        {"drag a package over the window", [](S& s) { std::ignore = s.Drag({s.Game.PackagePath("Golden Hour.k5")}); }},
        {"the drag leaves",
         [](S& s) {
             QDragLeaveEvent leave;
             QCoreApplication::sendEvent(s.Window.get(), &leave);
         }},
        {"a message",
         [](S& s) {
             s.Click("button_restore");
             s.Await("the message", [&] { return s.IsVisible("button_ok") && s.Item("button_ok")->isEnabled(); });
         }},
        {"the message goes", closeTheMessage},
        {"leave out the other of its group", clickRow("True Darkness")},
        // The snow and the video stand still while the install dialog waits, so the frames that follow its message
        // are checked.
        {"the install dialog",
         [](S& s) {
             s.Click("button_pack");
             s.AwaitDialog(Text::InstalledTitle);
         }},
        {"its message goes", closeTheMessage},
        {"the restore question",
         [](S& s) {
             s.Click("button_restore");
             s.AwaitDialog(Text::RestoreTitle);
         }},
        // The next walk finds the game as this one did.
        {"the game is restored",
         [](S& s) {
             s.Confirm(Text::RestoreTitle);
             s.Confirm(Text::RestoreTitle);
             s.AwaitIdle();
         }},
        {"open the menu",
         [](S& s) {
             // Some windows show it all along.
             s.IsVisible("SavesButton") ? s.Hover("expandButton") : s.Click("expandButton");
         }},
        {"the savegame panel",
         [](S& s) {
             s.Click("SavesButton");
             s.Await("the savegame panel", [&] { return s.Window->savesOpen && !s.Window->dialog.IsOpen(); });
         }},
        {"the panel closes",
         [](S& s) {
             s.Press(Qt::Key_Escape);
             s.Await("the main view", [&] { return !s.Window->savesOpen; });
         },
         {KV4, KVO, KV5, KVGT, KV6}},
        {"the scripts",
         [](S& s) {
             s.Press(Qt::Key_C);
             s.Await("the scripts", [&] { return s.Window->scriptsOpen; });
         },
         {KV4, KVO, KV5, KVGT, KV6}},
        {"the scripts close",
         [](S& s) {
             s.Press(Qt::Key_Escape);
             s.Await("the main view", [&] { return !s.Window->scriptsOpen; });
         },
         {KV4, KVO, KV5, KVGT, KV6}},
        {"the editors", [](S& s) { s.Press(Qt::Key_R); }, {KV6}},
        {"the editors close", [](S& s) { s.Press(Qt::Key_Escape); }, {KV6}},
    };
    return steps;
}
} // namespace

TEST_P(LiveControls, EveryChangeOfAControlIsShownWithTheNextFrameWhileTheSnowFallsAndTheVideoPlays)
{
    const std::vector<Seen> still = Walk(false, Steps());
    const std::vector<Seen> live = Walk(true, Steps());
    ASSERT_EQ(still.size(), live.size());
    int carried = 0;
    int index = 0;
    for (const Step& step : Steps())
    {
        if (!step.Applies(GetParam()))
            continue;
        const Seen& a = still[index];
        const Seen& b = live[index];
        ++index;
        carried += b.Carried ? 1 : 0;
        // The layer that the live window keeps of its controls rounds a level apart, and a hover may be fading.
        const Difference controls = Difference::Between(a.Controls, b.Controls, 8);
        std::printf("%-36s %d frames, %7d pixels off (up to %3d)%s; controls differ in %d pixels (up to %d)\n",
                    qPrintable(step.Name), b.Frames, b.Shown.Pixels, b.Shown.Largest, b.Carried ? ", carried" : "",
                    controls.Pixels, controls.Largest);
        EXPECT_EQ(b.Shown.Pixels, 0) << step.Name.toStdString();
        EXPECT_EQ(b.Frames, FramesChecked) << step.Name.toStdString();
        EXPECT_LT(controls.Pixels, a.Controls.width() * a.Controls.height() / 100) << step.Name.toStdString();
    }
    // The walk tried what it is for where the snow lies on the background picture, which carries the controls whenever
    // they rest: it did as many steps began (not while a hovered row shimmers). Elsewhere only a video frame of the
    // window's size can, while no control keeps changing.
    using enum GameType;
    if (std::ranges::count(std::array{KV4, KVO, KV5, KVGT}, GetParam()))
    {
        EXPECT_GE(carried, index / 3);
    }
}

FOR_EVERY_EDITION(LiveControls);
