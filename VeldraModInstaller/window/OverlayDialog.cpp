/*
 * Runs the one overlay in which a window shows its messages, questions, inputs and loading
 * screens. A caller's coroutine fills it through DialogOpen and is parked in AwaitAnswer, while
 * ShowDialogLoading parks no one for an answer and leaves the overlay up until DialogClose. A
 * button or key stores its answer in current, and DialogClose then fades the overlay out and
 * resumes the parked callers. As another dialog can open during these waits, generation tells a
 * running fade that it has been overtaken, and closing keeps out a second answer.
 */
#include "VeldraModInstaller/window/OverlayDialog.h"

#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/window/EditionWindow.h"
#include "VeldraModInstaller/window/LayoutWindow.h"

#include <QCursor>
#include <QRandomGenerator>

using namespace std::chrono_literals;

namespace
{
constexpr auto PollInterval = 25ms;
constexpr auto ShortestLoadingTime = 1s;
constexpr auto FadeOutTime = 400ms;
/// How long work of unknown progress runs before the ring appears.
constexpr auto RingDelay = 15s;
constexpr auto WaitingTextInterval = 5s;

// A finished task with the default answer, for ShowInputDialog, which is no coroutine itself and
// has to return a task.
QCoro::Task<InputAnswer> Unanswered()
{
    co_return InputAnswer{};
}

/// The number of the key cap's picture, which is the key's scan code.
int KeyCap(Qt::Key key)
{
    switch (key)
    {
    case Qt::Key_Return:
        return 28;
    case Qt::Key_Space:
        return 57;
    default:
        return 0;
    }
}

/// The key that OK shows: Enter wherever it confirms, else Space, else none.
int ShownKeyCap(const QList<Qt::Key>& confirmKeys)
{
    // This order decides, not that of the list: if both keys confirm, Return wins and the result
    // is 28.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
    {
        if (confirmKeys.contains(key))
            return KeyCap(key);
    }
    return 0;
}
} // namespace

OverlayDialog::OverlayDialog(LayoutWindow& window, const EditionWindow& edition) : window(window), edition(edition)
{
    progressTimer.callOnTimeout([this] { dispatcherTimer_Tick(); });
    waitTextTimer.callOnTimeout([this] { dispatcherTimer2_Tick(); });
}

void OverlayDialog::Connect()
{
    window.OnClick(window.Slot("button_ok"), [this] { return Answer(true); });
    window.OnClick(window.Slot("button_nok"), [this] { return Answer(false); });
    window.OnClick(window.Slot("button_cancel"), [this] { Cancel(); });
}

DialogDelegates OverlayDialog::Delegates()
{
    // Filled by position, so the order must match the members of DialogDelegates. Each entry holds
    // a bare pointer to this object, which has to outlive them.
    return {std::bind_front(&OverlayDialog::ShowDialog, this), std::bind_front(&OverlayDialog::ShowInputDialog, this),
            std::bind_front(&OverlayDialog::ShowDialogLoading, this),
            std::bind_front(&OverlayDialog::DialogClose, this)};
}

QCoro::Task<bool> OverlayDialog::ShowDialog(QString title, QString text, QString okText, bool showCancel,
                                            QString cancelText, bool showInput, bool showOk, bool loadingMode)
{
    // In a loading dialog's place, its OK would hand the window back to the user while the work goes on.
    const bool waitsItsTurn = dialogOpen && MainClass::LoadingDialogOpen;
    // Whether to wait is settled once, on arrival: if a question replaces the loading dialog
    // meanwhile, this caller still waits until the overlay is free. Of two that wait, the first to
    // wake sets dialogOpen again, which holds the other back.
    while (waitsItsTurn && dialogOpen)
        co_await Delay(PollInterval);
    // Asked after the wait, since AnswerNoMore may have been called during it.
    if (unattended)
        co_return false;

    DialogOpen({.Title = title,
                .Text = text,
                .OkText = okText,
                .NoText = cancelText,
                .ShowOk = showOk,
                .ShowNo = showCancel,
                .ShowInput = showInput,
                .Loading = loadingMode});
    const InputAnswer answer = co_await AwaitAnswer();
    co_return answer.Confirmed;
}

QCoro::Task<InputAnswer> OverlayDialog::ShowInputDialog(QString title, QString text, QString okText, QString cancelText)
{
    if (unattended)
        return Unanswered();
    // The box still holds what was typed last.
    Ui::SetText(window.Slot("dialog_input"), {});
    DialogOpen({.Title = title,
                .Text = text,
                .OkText = okText,
                .NoText = cancelText,
                .ShowOk = true,
                .ShowNo = true,
                .ShowInput = true});
    // QCoro tasks start at once, so the caller is already entered in awaited when this returns.
    return AwaitAnswer();
}

QCoro::Task<> OverlayDialog::ShowDialogLoading(QString title, QString text, QString cancelText,
                                               QString titleAfterCancel, QString textAfterCancel)
{
    // Set before DialogOpen, which reads it: an empty text means that no cancel button is shown.
    cancelButtonText = cancelText;
    this->titleAfterCancel = titleAfterCancel;
    this->textAfterCancel = textAfterCancel;
    DialogOpen({.Title = title, .Text = text, .Loading = true});
    // The task ends after this time, but the dialog stays until DialogClose.
    return Delay(ShortestLoadingTime);
}

void OverlayDialog::DialogOpen(const Content& content)
{
    // Overtakes a fade that is under way: a FadeOut that began at generation 4 finds 5 after its
    // wait and leaves without hiding the new dialog. It then no longer clears closing, so that is
    // done below.
    ++generation;
    dialogOpen = true;
    closing = false;
    // The replaced dialog's entry stays in awaited with its default answer; the buttons just no
    // longer write to it.
    current.reset();
    earliestClose = QDeadlineTimer(content.Loading ? ShortestLoadingTime : 0s);
    MainClass::LoadingDialogOpen = content.Loading;

    Ui::SetText(window.Slot("dialog_header"), edition.LowerCaseDialogTitles ? content.Title.toLower() : content.Title);
    Ui::SetText(window.Slot("dialog_desc"), content.Text);
    Ui::SetText(window.Slot("button_ok"), content.OkText);
    Ui::SetText(window.Slot("button_nok"), content.NoText);
    Ui::SetText(window.Slot("button_cancel"), cancelButtonText);

    const bool canCancel = content.Loading && !cancelButtonText.isEmpty();
    Ui::SetShown(window.Slot("button_ok"), content.ShowOk);
    Ui::SetShown(window.Slot("button_nok"), content.ShowNo);
    Ui::SetShown(window.Slot("button_cancel"), canCancel);
    Ui::SetShown(window.Slot("dialog_input"), content.ShowInput);
    // A key cap shows the key that presses the button; the box of a name has the keys, so Space types there.
    if (QQuickItem* ok = window.Slot("button_ok"); ok->metaObject()->indexOfProperty("key") >= 0)
        ok->setProperty("key", ShownKeyCap(edition.ConfirmKeys(content.ShowInput, content.ShowInput)));
    Ui::SetShown(window.Slot("progressBar"), false);
    Ui::SetShown(window.OptionalSlot("WarnIcon"), !content.Loading);
    Ui::SetShown(window.OptionalSlot("ScriptLoading"), content.Loading && !canCancel);
    Ui::SetShown(loadingPicture, false);
    EnableButtons(true);

    Ui::SetShown(window.Slot("animGrid"), true);
    // Cleared first, so that setting the class is a change even if the overlay has already faded
    // in for the dialog before.
    Ui::SetStyleClass(FadeTarget(), {});
    Ui::SetStyleClass(FadeTarget(), "FadeInAnim");

    window.ClearKeyboardFocus();
    if (content.ShowInput)
        window.Slot("dialog_input")->forceActiveFocus();

    if (content.Loading)
        StartLoadingMode();
    else
        StopLoadingMode();
}

QCoro::Task<InputAnswer> OverlayDialog::AwaitAnswer()
{
    // Held here as well, because awaited and current may both have let go of the entry by the time
    // its answer is read.
    const auto showing = current = awaited.emplace_back(std::make_shared<Showing>());
    co_await Showing::Closing{{}, showing.get()};
    co_return showing->Answer;
}

void OverlayDialog::StartLoadingMode()
{
    // The upper bound is excluded, so the number is 1, 2 or 3.
    loadingPicture = window.OptionalSlot("loadingPic" + QString::number(QRandomGenerator::global()->bounded(1, 4)));
    if (!loadingPicture)
        loadingPicture = window.Slot("loadingPic1");
    Ui::SetShown(loadingPicture, true);
    window.Slot("animGrid")->setCursor(Qt::WaitCursor);

    creepingProgress = 50;
    // With progress already known the ring appears at once, otherwise after RingDelay. From the
    // first tick on, the tick sets the interval itself.
    progressTimer.start(MainClass::LoadingProgress > 0 ? 0s : RingDelay);
    waitTextTimer.start(WaitingTextInterval);
}

void OverlayDialog::StopLoadingMode()
{
    window.Slot("animGrid")->setCursor(Qt::ArrowCursor);
    progressTimer.stop();
    waitTextTimer.stop();
}

void OverlayDialog::dispatcherTimer_Tick()
{
    const double progress = MainClass::LoadingProgress;
    progressTimer.setInterval(progress > 0 ? 100ms : 1000ms);

    QQuickItem* ring = window.Slot("progressBar");
    ring->setProperty("radius", edition.ProgressRingRadius);
    ring->setProperty("percent", progress > 0 ? progress : creepingProgress);
    Ui::SetShown(ring, true);
    // Approaches 100 ever more slowly, and never passes it.
    creepingProgress += 100 / creepingProgress - 1;

    if (const QString status = MainClass::LoadingStatusText.Get(); !status.isEmpty())
        Ui::SetText(window.Slot("dialog_desc"), status);
}

void OverlayDialog::dispatcherTimer2_Tick()
{
    QQuickItem* description = window.Slot("dialog_desc");
    // A status text from the work has precedence, so the waiting texts change only while there is
    // none.
    if (NextWaitingText && MainClass::LoadingStatusText.Get().isEmpty())
        Ui::SetText(description, NextWaitingText(Ui::Text(description)));
}

void OverlayDialog::HandleKey(int key)
{
    const auto click = [this](const QString& name) {
        if (Ui::IsShown(window.Slot(name)))
            Ui::Click(window.Slot(name));
    };
    // Escape declines or cancels in the editions with shortcuts.
    const bool confirms =
        edition.ConfirmKeys(Ui::IsShown(window.Slot("dialog_input")), window.IsTyping()).contains(Qt::Key(key));
    // Enter does nothing in a loading dialog, and Escape there means cancel instead of "no".
    if (confirms && !MainClass::LoadingDialogOpen)
        click("button_ok");
    else if (key == Qt::Key_Escape && edition.HasShortcuts)
        click(MainClass::LoadingDialogOpen ? "button_cancel" : "button_nok");
}

QCoro::Task<> OverlayDialog::Answer(bool confirmed)
{
    // The first answer stands: a second click during the fade must not overwrite it.
    if (closing)
        co_return;
    // Stored before the close, which resumes the caller that reads it. There is no current for a
    // dialog from ShowDialogLoading.
    if (current)
        current->Answer = {Ui::Text(window.Slot("dialog_input")), confirmed};
    co_await DialogClose();
}

void OverlayDialog::AnswerNoMore()
{
    // Set first, so that a caller who is resumed with "no" and asks again gets the next "no"
    // without a dialog.
    unattended = true;
    // A loading dialog is the work's to close.
    if (dialogOpen && !MainClass::LoadingDialogOpen)
        StartHandler(Answer(false));
}

// Only raises the flag and changes the texts; the dialog stays open until DialogClose is called.
void OverlayDialog::Cancel()
{
    if (closing)
        return;
    CoreClass::UserCancelled = true;
    Ui::SetText(window.Slot("dialog_desc"), textAfterCancel);
    Ui::SetText(window.Slot("dialog_header"), titleAfterCancel);
    Ui::SetShown(window.Slot("button_cancel"), false);
}

QCoro::Task<> OverlayDialog::DialogClose()
{
    // Taken out before the fade, so that a dialog which opens meanwhile enters its caller in a
    // fresh list and is not resumed with these. Resumed callers may also open dialogs without
    // disturbing the loop below.
    const auto showings = std::exchange(awaited, {});
    if (dialogOpen && !closing)
        co_await FadeOut();
    // Another close may be under way.
    while (closing)
        co_await Delay(PollInterval);
    // In this very turn, so that no input slips in between a dialog and what follows it.
    for (const auto& showing : showings)
        showing->Caller.resume();
}

QCoro::Task<> OverlayDialog::FadeOut()
{
    const int closedGeneration = generation;
    closing = true;
    EnableButtons(false);
    window.ClearKeyboardFocus();

    // A loading dialog that is closed after 300 ms stays for another 700 ms.
    if (!earliestClose.hasExpired())
        co_await Delay(std::chrono::milliseconds(earliestClose.remainingTime()));
    if (generation != closedGeneration)
        co_return;
    Ui::SetStyleClass(FadeTarget(), "FadeOutAnim");
    StopLoadingMode();

    co_await Delay(FadeOutTime);
    if (generation != closedGeneration)
        co_return;
    // Cleared only after the fade, as callers in ShowDialog wait for dialogOpen and would
    // otherwise cut it short.
    dialogOpen = closing = false;
    MainClass::LoadingDialogOpen = false;
    Ui::SetShown(window.Slot("animGrid"), false);
    Ui::SetShown(loadingPicture, false);
}

void OverlayDialog::EnableButtons(bool enabled)
{
    for (const char* name : {"button_ok", "button_nok", "button_cancel"})
        Ui::SetEnabled(window.Slot(name), enabled);
}

QQuickItem* OverlayDialog::FadeTarget() const
{
    QQuickItem* parentGrid = window.OptionalSlot("parentGrid");
    return parentGrid ? parentGrid : window.Slot("animGrid");
}
