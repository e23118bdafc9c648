#include "ModInstallerData/controller/MainClass.h"

using Languages::GetString;

QCoro::Task<> MainClass::Tell(Text title, Text text, const LangRepl& replacements)
{
    auto message = Dialogs.ShowDialogDlg(GetString(title), GetString(text, replacements), GetString(Text::Ok), false,
                                         QString(), false, true, false);
    co_await message;
}

QCoro::Task<bool> MainClass::Ask(Text title, Text text, const LangRepl& replacements, Text yes)
{
    return Dialogs.ShowDialogDlg(GetString(title), GetString(text, replacements), GetString(yes), true,
                                 GetString(Text::No), false, true, false);
}

QCoro::Task<InputAnswer> MainClass::AskForText(Text title, Text text, Text confirm, const LangRepl& replacements)
{
    return Dialogs.ShowInputDialogDlg(GetString(title), GetString(text, replacements), GetString(confirm),
                                      GetString(Text::CancelInput));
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
