/*
 * Verifies the game, installs the selected packages and restores the original files. Pack and
 * RestorePatchFiles both go through VerifyPatchFiles first and stop unless it leaves Core ready to
 * pack. Each of these jobs shows a loading dialog, does its work through RunInBackground, hides
 * the dialog and only then tells the result. Pack and RestorePatchFiles leave at once when Idle is
 * false, and hold Busy until they return.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/installation/ResultMessages.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/game/Restore.h"
#include "ModInstallerDataCore/platform/Processes.h"

namespace
{
/// The other problems say that the game is not as the last install left it.
bool KeepsRecord(VerifyResult result)
{
    return result == VerifyResult::Passed || result == VerifyResult::NotThePatchArchive ||
           result == VerifyResult::NotWritable;
}

bool EndsProgram(VerifyResult result)
{
    return result == VerifyResult::HashingError || result == VerifyResult::BinarySizeChanged;
}

void DeleteRecord(const CoreClass& core)
{
    try
    {
        core.InstalledPackagesOps(CoreClass::RecordOp::Delete);
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught("Error when deleting the list of installed packages!");
    }
}

/// The files that are not restored.
QStringList Restore(const GameFolder& game)
{
    try
    {
        return RestoreGame(game);
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught("Error when restoring the game!");
        // The caller takes a list with entries as a failure, so an exception must give at least
        // one name; an empty list would be told as a finished restore.
        return {Records::StateName};
    }
}
} // namespace

QCoro::Task<bool> MainClass::WritePermission()
{
    const bool writable = Core->WritePermissionA();
    if (!writable)
        co_await Tell(Text::NoPermissionTitle, Text::NoPermission);
    co_return writable;
}

QCoro::Task<bool> MainClass::VerifyPatchFiles(QStringList editList)
{
    co_await ShowLoading(Text::VerifyingTitle, Text::Verifying);
    // The lambda refers to editList, which is a by-value parameter and so lives in the coroutine's
    // frame until the awaited work is done.
    const auto verify = [&] { return Core->VerifyPatchFiles(editList); };
    const VerifyResult result = co_await RunInBackground(verify);
    co_await HideDialog();

    // Done before the message, which waits for the user: the record is gone even if the program is
    // closed while the dialog is open.
    if (!KeepsRecord(result))
        DeleteRecord(*Core);
    const std::optional<ResultMessage> message = MessageFor(result, *Core);
    if (message)
        co_await Tell(message->Title, message->Body, message->Replacements);
    // Comes last, so that the user has seen the reason before the program ends.
    if (EndsProgram(result))
        Platform::ExitProcess(0);
    // The answer is Core's flag and not `result`; PickGame clears the same flag when another game
    // is chosen.
    co_return Core->ReadyToPack.load();
}

QCoro::Task<> MainClass::Pack()
{
    // A package may be on its way into the folder, with no dialog to keep the click away.
    if (!Idle)
        co_return;
    // From the start: a reload during the verification would take the packages away from under the install.
    const auto busy = Busy();
    const QStringList editList = Core->GetDATEditList();
    if (!co_await VerifyPatchFiles(editList))
        co_return;

    // Cleared before the dialog that offers the cancel, so that a cancellation of an earlier run
    // does not count for this one. Clearing it after the dialog is up could lose a new one.
    CoreClass::UserCancelled = false;
    const CancelTexts cancel{Text::CancelInstall, Text::CancellingInstallTitle, Text::CancellingInstall};
    co_await ShowLoading(Text::InstallingTitle, Text::Installing, cancel);
    const auto install = [this, credits = PackCredits] { return Core->Pack(credits); };
    const PackResult result = co_await RunInBackground(install);
    co_await HideDialog();

    // Built before ClearResults, because MessageFor reads the duplicate packages and the replace
    // error out of the Replacer.
    const std::optional<ResultMessage> message = MessageFor(result, Core->Replacer);
    Core->Replacer.ClearResults();
    if (message)
        co_await Tell(message->Title, message->Body, message->Replacements);
}

QCoro::Task<> MainClass::RestorePatchFiles()
{
    if (!Idle)
        co_return;
    const auto busy = Busy();
    if (!co_await VerifyPatchFiles())
        co_return;

    Logging::Write("Restoring patch files...");
    const GameFolder game = Core->RequiredGame();
    if (!HasBackups(game))
    {
        Logging::Write("No files changed.");
        co_await Tell(Text::RestoreTitle, Text::NothingToRestore);
        co_return;
    }
    if (!co_await Ask(Text::RestoreTitle, Text::RestoreQuestion))
        co_return;

    Logging::Write("FAT files were changed, restoring original files...");
    co_await ShowLoading(Text::RestoreTitle, Text::Restoring);
    const auto restore = [&] { return Restore(game); };
    const QStringList failed = co_await RunInBackground(restore);
    co_await HideDialog();

    if (failed.isEmpty())
    {
        Logging::Write("Restoring done.");
        co_await Tell(Text::RestoreTitle, Text::Restored);
    }
    else
    {
        const LangRepl files{{"files", Shortened(failed.join(", "))}};
        co_await Tell(Text::ErrorTitle, Text::RestoreFailed, files);
    }
    // The restore has changed the files, so the result of the verification above no longer
    // describes them.
    co_await VerifyPatchFiles();
}
