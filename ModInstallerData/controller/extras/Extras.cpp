/*
 * Starts two hidden extras of the main window: falling snow, depending on the setting and the
 * date, and a countdown set off by a text typed into the search box. The countdown's state is its
 * start time; a timer that ticks each second derives the display from it.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/extras/Countdown.h"
#include "ModInstallerData/controller/extras/SnowSeason.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "UILibrary/Controls.h"

#include <QQuickWindow>

#include <cstdlib>

void MainClass::EasterEggSnow(QQuickItem* snow)
{
    if (const int flakes = SnowSeason::FlakeCount(SnowEE, TimeSource.Today()); flakes > 0)
        Snow = std::make_shared<SnowViewModel>(ScreenOf(snow), flakes, SnowSeason::LedgesOf(Core->Game));
}

QCoro::Task<> MainClass::EasterEggLost(QQuickItem* searchBox)
{
    // The length spares nearly every keystroke a look into the file.
    const QString typed = Ui::Text(searchBox);
    if (typed.size() != Countdown::TriggerLength || typed != InstallationSettings::Load().CountdownTrigger)
        co_return;

    // The first entry alone shows the dialog and connects the tick; a second connection would run
    // it twice a second. The start is set before the wait, so an entry made meanwhile skips this
    // block.
    if (!countdownStart)
    {
        countdownStart = TimeSource.Now();
        const QString title = "Easter Egg";
        const QString text = "You found an easter egg. So, you want to save the world? OK then, put here the numbers "
                             "every 108 minutes.\nGood luck.";
        const QString ok = Languages::GetString(Text::Ok);
        co_await Dialogs.ShowDialogDlg(title, text, ok, false, QString(), false, true, false);
        countdownTimer.setTimerType(Qt::PreciseTimer);
        countdownTimer.callOnTimeout(this, &MainClass::EasterEggLost_Tick);
    }
    // Taken again after the dialog, so the time spent reading does not count. Later entries also
    // return to the full time here.
    countdownStart = TimeSource.Now();
    countdownTimer.start(std::chrono::seconds(1));
    EasterEggLost_Tick();
    Ui::SetText(searchBox, {});
}

void MainClass::EasterEggLost_Tick()
{
    // Computed from the clock, not by counting ticks, so late ticks lose no time. At 59 seconds
    // left it shows "000 59" and the window goes on top.
    const Countdown countdown = Countdown::After(TimeSource.Now() - *countdownStart);
    // Ends the process at once, without destructors or exit handlers.
    if (countdown.HasRunOut())
        std::_Exit(-1);
    Ui::SetText(Controls.langEntryHeader, countdown.Display());
    if (Controls.Window->flags().testFlag(Qt::WindowStaysOnTopHint) != countdown.IsUrgent())
        Controls.Window->setFlag(Qt::WindowStaysOnTopHint, countdown.IsUrgent());
}
