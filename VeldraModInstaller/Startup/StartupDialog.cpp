/*
 * Runs one dialog that is filled anew for each question. ShowDialog stores the buttons and lays
 * out the fixed slots; a click then goes through ButtonDialog_Click, which fades the dialog out
 * and only afterwards starts the action stored for that button. The click handlers are connected
 * once and find their button by index, so they serve whatever ShowDialog stored last.
 */
#include "VeldraModInstaller/Startup/StartupDialog.h"

#include "UILibrary/Controls.h"
#include "VeldraModInstaller/window/LayoutWindow.h"

#include <array>

using namespace std::chrono_literals;

namespace
{
constexpr std::array ButtonNames{"dialogBtn1", "dialogBtn2", "dialogBtn3"};
constexpr auto CloseTime = 300ms;
constexpr int Height = 180;
constexpr int HeightWithForm = 310;
} // namespace

StartupDialog::StartupDialog(LayoutWindow& window) : window(window)
{
    for (size_t index = 0; index < ButtonNames.size(); ++index)
        window.OnClick(window.Slot(ButtonNames[index]), [this, index] { return ButtonDialog_Click(index); });
}

void StartupDialog::ShowDialog(const QString& title, const QString& text, std::vector<Button> buttons, Extra extra)
{
    shownButtons = std::move(buttons);
    Ui::SetText(window.Slot("dialogTitle"), title);
    Ui::SetText(window.Slot("dialogDesc"), text);
    for (size_t index = 0; index < ButtonNames.size(); ++index)
    {
        QQuickItem* button = window.Slot(ButtonNames[index]);
        // Slots beyond the given buttons are hidden: with one button, only dialogBtn1 shows, and
        // an empty list leaves none to click.
        const bool shown = index < shownButtons.size();
        Ui::SetShown(button, shown);
        Ui::SetText(button, shown ? shownButtons[index].Caption : QString());
        Ui::SetEnabled(button, true);
    }

    const bool hasForm = extra == Extra::FtpForm;
    Ui::SetShown(window.Slot("dialogLoadingIcon"), extra == Extra::Spinner);
    Ui::SetShown(window.Slot("dialogSync"), hasForm);
    Ui::SetHeight(window.Slot("dialogInnerGrid"), hasForm ? HeightWithForm : Height);

    Ui::SetShown(window.Slot("dialog"), true);
    Ui::SetStyleClass(window.Slot("dialog"), "FadeInAnim");
    if (hasForm)
        window.Slot("dialogSyncHost")->forceActiveFocus();
}

QCoro::Task<> StartupDialog::Close()
{
    // Disabled before the wait, so that a second click during the fade cannot start another
    // action. ShowDialog enables them again.
    for (const char* name : ButtonNames)
        Ui::SetEnabled(window.Slot(name), false);
    Ui::SetStyleClass(window.Slot("dialog"), "FadeOutAnim");
    co_await Delay(CloseTime);
    Ui::SetShown(window.Slot("dialog"), false);
}

QCoro::Task<> StartupDialog::ButtonDialog_Click(size_t index)
{
    // Copied before the first suspension, because a later ShowDialog replaces shownButtons, and
    // the action itself may call it.
    const auto action = shownButtons.at(index).Action;
    co_await Close();
    if (action)
        co_await action();
}
