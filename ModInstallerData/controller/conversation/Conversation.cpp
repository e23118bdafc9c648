/*
 * Looks up texts by their ids and passes them to the window's overlay dialogs. Tell, Ask and
 * AskForText keep what Busy returns until the user has answered, while ShowLoading and HideDialog
 * hand back the dialog's own task and hold nothing.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerDataCore/formats/ShownText.h"

namespace
{
/// A message names files, packages and savegames, which may come from anywhere.
QString GetString(Text id, LangRepl replacements = {})
{
    // Only the inserted values are bounded, and in this function's own copy, so the caller's
    // replacements stay as they were.
    for (auto& [key, value] : replacements)
        value = ShownText::Bounded(value);
    return Languages::GetString(id, replacements);
}
} // namespace

QCoro::Task<> MainClass::Tell(Text title, Text text, const LangRepl& replacements)
{
    // Lives in the coroutine's frame, so it is let go only after the dialog's task has completed.
    // The replacements are read before the first co_await, and a QCoro task starts at once, so
    // that reference need not outlive the call.
    const auto busy = Busy();
    auto message = Dialogs.ShowDialogDlg(GetString(title), GetString(text, replacements), GetString(Text::Ok), false,
                                         QString(), false, true, false);
    co_await message;
}

QCoro::Task<bool> MainClass::Ask(Text title, Text text, const LangRepl& replacements, Text yes)
{
    const auto busy = Busy();
    auto question = Dialogs.ShowDialogDlg(GetString(title), GetString(text, replacements), GetString(yes), true,
                                          GetString(Text::No), false, true, false);
    co_return co_await question;
}

QCoro::Task<InputAnswer> MainClass::AskForText(Text title, Text text, Text confirm, const LangRepl& replacements)
{
    const auto busy = Busy();
    auto question = Dialogs.ShowInputDialogDlg(GetString(title), GetString(text, replacements), GetString(confirm),
                                               GetString(Text::CancelInput));
    co_return co_await question;
}

QCoro::Task<> MainClass::ShowLoading(Text title, Text text)
{
    return Dialogs.ShowDialogLoadingDlg(GetString(title), GetString(text), {}, {}, {});
}

QCoro::Task<> MainClass::ShowLoading(Text title, Text text, const CancelTexts& cancel)
{
    return Dialogs.ShowDialogLoadingDlg(GetString(title), GetString(text), GetString(cancel.Button),
                                        GetString(cancel.TitleAfterwards), GetString(cancel.TextAfterwards));
}

QCoro::Task<> MainClass::HideDialog()
{
    return Dialogs.HideDialogDlg();
}
