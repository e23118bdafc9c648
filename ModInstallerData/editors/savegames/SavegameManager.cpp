/*
 * Runs the savegame panel: it loads the snapshots into a list, finds or asks for the profile
 * folder, and lets the user add, rename, delete and apply snapshots. Adding, renaming and deleting
 * go through SavesLoadArchive, which makes the change and reloads the list in one background step.
 * SavesTable holds the loaded snapshots, and the list refers to them by their Index. As the table
 * can be replaced during any co_await, a pointer into it must not be used after one.
 * ProfileLocation and LastSelectedSaveSlot are the state that SavesSaveSettings keeps.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/conversation/Pickers.h"
#include "ModInstallerData/editors/savegames/ProfileFolder.h"
#include "ModInstallerData/editors/savegames/SavegameArchive.h"
#include "ModInstallerData/editors/savegames/SnapshotDescription.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "UILibrary/Controls.h"

#include <QLocale>
#include <QQuickWindow>

namespace
{
QString SavesModeHeader(GameType game)
{
    struct Header
    {
        Text Id;
        bool InCapitals = false;
    };
    static const std::map<GameType, Header> headers = {
        {GameType::KV2, {Text::SavesHeaderKV2}},       {GameType::KV3, {Text::SavesHeaderKV3}},
        {GameType::KV4, {Text::SavesHeaderKV4, true}}, {GameType::KVO, {Text::SavesHeaderKVO, true}},
        {GameType::KV5, {Text::SavesHeaderKV5}},       {GameType::KVGT, {Text::SavesHeaderKVGT}},
        {GameType::KV6, {Text::SavesHeaderKV6, true}},
    };
    // Throws for an edition that the map lacks, so a new edition with savegames needs an entry
    // above.
    const Header& header = headers.at(game);
    const QString text = Languages::GetString(header.Id);
    // Upper case follows the rules of the user's locale.
    return header.InCapitals ? QLocale().toUpper(text) : text;
}

// The shown name is bounded and need not be unique; the button's ID is the key in decimal, by
// which the snapshot is found again.
std::vector<ListButton> ListEntries(const SavesEntries& snapshots)
{
    std::vector<ListButton> entries;
    for (const SavesEntry& snapshot : snapshots)
        entries.push_back(
            {.ButtonContent = ShownText::Bounded(snapshot.Name), .ButtonID = QString::number(snapshot.Index)});
    return entries;
}

/// A copy, as the table may be reloaded while a dialog is open.
std::optional<SavesEntry> CopyOf(const SavesEntry* snapshot)
{
    return snapshot ? std::optional(*snapshot) : std::nullopt;
}
} // namespace

bool MainClass::StartsInSavesMode() const
{
    return CommandLine["saves"] == "true";
}

void MainClass::SavesShowOwnMode(QQuickItem* mainPanel, QQuickItem* savesPanel)
{
    Ui::SetText(Controls.langEntryHeader, SavesModeHeader(Core->Game));
    Ui::SetShown(mainPanel, false);
    Ui::SetShown(savesPanel, true);
}

QCoro::Task<> MainClass::SavesToggle(bool open, QQuickItem* mainPanel, QQuickItem* savesPanel, QQuickItem* savesList,
                                     QQuickItem* lastSave)
{
    if (SavesOnlyMode)
        Ui::SetText(Controls.langEntryHeader, SavesModeHeader(Core->Game));
    UIHelpDescriptions(QString());
    Ui::SetShown(mainPanel, !open);
    Ui::SetShown(savesPanel, open);
    // Held for as long as the panel is open; closing lets go of it.
    savesPanelBusy = open ? Busy() : nullptr;

    if (open)
    {
        Ui::SetText(lastSave, LastSelectedSaveSlot);
        // The snapshots come first, as they can be listed without a profile folder.
        co_await SavesLoadArchive(savesList, nullptr);
        co_await SavesFindProfileFolder();
    }
    else
    {
        // With an empty table a late request finds no snapshot for its index.
        SavesTable = {};
        savesEntries.SetEntries({});
        co_await SavesSaveSettings();
    }
}

// Without a change it only loads. The result is false when there is no archive or when the change
// failed, and true otherwise, even if the reading was cut short. Callers that pass a change answer
// false with a message that nothing was changed.
QCoro::Task<bool> MainClass::SavesLoadArchive(QQuickItem* savesList, std::function<bool(const SavegameArchive&)> change)
{
    Logging::Write("Loading saves...");
    const SavegameArchive archive(Core->Game);
    // Where no archive can be made there is nothing to load: no dialog, and the list stays as it was. At once, so
    // that the dialog covers the window before anything else can ask.
    const bool present = archive.Create();
    if (!present)
        co_return false;
    co_await ShowLoading(Text::LoadingSavesTitle, Text::LoadingSaves);

    bool changed = false;
    // Loads even after a failed change, so the list shows what the archive really holds. The
    // captured references stay valid, as this coroutine waits for the background work to end.
    const auto changeAndLoad = [&] {
        changed = !change || change(archive);
        return archive.Load();
    };
    SavesTable = co_await RunInBackground(changeAndLoad);
    savesEntries.SetEntries(ListEntries(SavesTable));
    Ui::SetModel(savesList, &savesEntries);
    if (SavesListRefilled)
        SavesListRefilled();

    // The loading dialog goes before the message below is shown.
    co_await HideDialog();
    Logging::Write("Saves loaded.");
    // A change that failed has a message of its own.
    if (!SavesTable.IsWhole() && changed)
    {
        const LangRepl name = {{"archive", Core->GameEdition.SavesArchiveName()}};
        co_await Tell(Text::LoadingSavesTitle, Text::SavesNotReadWhole, name);
    }
    co_return changed;
}

QCoro::Task<> MainClass::SavesFindProfileFolder()
{
    // A folder that still exists is kept, so a choice of the user is not replaced by a found one.
    if (Platform::FolderExists(ProfileLocation))
        co_return;
    std::optional<LauncherProfile> found;
    // A failed search counts as nothing found: ProfileLocation stays as it was and no message
    // appears.
    Logging::Attempt({}, [&] { found = FindLauncherProfileFolder(Core->GameEdition); });
    if (!found)
        co_return;
    ProfileLocation = found->Folder;
    if (found->Save)
        co_await SavesSaveSettings();
}

// Asks again until a folder is accepted or the picker is cancelled; only an accepted one reaches
// the saving of the settings at the end.
QCoro::Task<> MainClass::SelectProfilePath()
{
    for (;;)
    {
        const Pickers::Request request{.Title = Languages::GetString(Text::PickProfileFolderTitle),
                                       .StartFolder = ProfileLocation};
        const QString userFolder = co_await Pickers::ChooseFolder(Controls.Window, request);
        if (userFolder.isEmpty())
            co_return;

        // The folder is kept as a stored path, in which a "\" of the picked path would be a separator.
        if (userFolder.contains('\\'))
        {
            Logging::Write("Incorrect saves path " + userFolder);
            co_await Tell(Text::BadProfileFolderTitle, Text::BadProfileFolder);
            continue;
        }

        const QString gameId = Core->FindAndGetGameID();
        // Set before the check, so the next round's picker starts from this folder.
        ProfileLocation = ProfileFolderOfUser(userFolder, gameId);
        Logging::Write("Saves path " + ProfileLocation);
        const bool exists = co_await SavesVerifyPath();
        if (exists && gameId != "bad")
            break;
    }
    co_await SavesSaveSettings();
}

// Asked anew before each use, as the folder can vanish while the program runs. It shows the
// message itself, so callers just stop on false.
QCoro::Task<bool> MainClass::SavesVerifyPath()
{
    if (Platform::FolderExists(ProfileLocation))
        co_return true;
    Logging::Write("Incorrect saves path " + ProfileLocation);
    co_await Tell(Text::BadProfileFolderTitle, Text::BadProfileFolder);
    co_return false;
}

QCoro::Task<> MainClass::SavesAddCurrent(QQuickItem* savesList)
{
    if (!co_await SavesVerifyPath())
        co_return;
    const InputAnswer name = co_await AskForText(Text::AddSaveTitle, Text::AddSavePrompt, Text::AddSaveConfirm);
    if (!name.Confirmed)
        co_return;

    // A copy taken before the background work starts, which then does not read ProfileLocation.
    const QString folder = ProfileLocation;
    // An empty answer that was confirmed is passed on; Store turns it into a quick name.
    const auto store = [&](const SavegameArchive&) { return SavesAddFast(Core->Game, folder, name.Text); };
    if (!co_await SavesLoadArchive(savesList, store))
        co_await Tell(Text::AddSaveTitle, Text::SavesNotChanged);
}

// Works from its arguments alone and shows no dialog: a failure is logged and gives false. An
// empty folder means the one in the edition's settings file, and that file must exist even when a
// folder is given.
bool MainClass::SavesAddFast(GameType game, QString profileFolder, const QString& name)
{
    return Logging::Attempt("Can't store saves!", [&] {
        const QString settings = ModInstallerDataCore::Helpers::BaseDir() + Edition::Of(game).SettingsName() + ".xml";
        if (!Platform::FileExists(settings))
            throw IoError("There is no settings file " + settings + ".");
        if (profileFolder.isEmpty())
            profileFolder = ReadProfileFolder(settings).toLower();
        if (!Platform::FolderExists(profileFolder))
            throw IoError("There is no savegame folder \"" + profileFolder + "\".");
        SavegameArchive(game).Store(profileFolder, name);
    });
}

QCoro::Task<> MainClass::SavesRename(qint64 index, QQuickItem* savesList)
{
    // Points into SavesTable, so it is read only before the first dialog; afterwards the index and
    // the new name are enough.
    const SavesEntry* snapshot = SavesTable.Find(index);
    if (!snapshot)
        co_return;
    const LangRepl oldName = {{"savegame", snapshot->Name}};
    const InputAnswer name =
        co_await AskForText(Text::RenameSaveTitle, Text::RenameSavePrompt, Text::RenameSaveTitle, oldName);
    if (!name.Confirmed)
        co_return;

    const auto rename = [&](const SavegameArchive& archive) {
        return Logging::Attempt("Can't rename saves!", [&] { archive.Rename(index, name.Text); });
    };
    if (!co_await SavesLoadArchive(savesList, rename))
        co_await Tell(Text::RenameSaveTitle, Text::SavesNotChanged);
}

QCoro::Task<> MainClass::SavesDelete(qint64 index, QQuickItem* savesList)
{
    // Unlike a rename, this needs the entry after the question, for the IDs of the stored files.
    const std::optional<SavesEntry> snapshot = CopyOf(SavesTable.Find(index));
    if (!snapshot)
        co_return;
    const LangRepl name = {{"savegame", snapshot->Name}};
    if (!co_await Ask(Text::DeleteSaveTitle, Text::DeleteSaveQuestion, name))
        co_return;

    const auto remove = [&](const SavegameArchive& archive) {
        return Logging::Attempt("Can't delete saves!", [&] { archive.Delete(*snapshot); });
    };
    if (!co_await SavesLoadArchive(savesList, remove))
        co_await Tell(Text::DeleteSaveTitle, Text::SavesNotChanged);
}

QCoro::Task<> MainClass::SavesUse(qint64 index, QQuickItem* lastSave)
{
    const std::optional<SavesEntry> snapshot = CopyOf(SavesTable.Find(index));
    if (!co_await SavesVerifyPath())
        co_return;
    // A window that began to close while the question was open does not wait for what comes after it.
    if (!co_await Ask(Text::UseSaveTitle, Text::UseSaveQuestion) || windowClosing)
        co_return;

    // In the background, as an archive may hold large files; the dialog keeps every other click away meanwhile.
    std::shared_ptr<void> writingBack = savesWritingBack.Hold();
    co_await ShowLoading(Text::UseSaveTitle, Text::WritingSave);
    std::optional<SnapshotTooLarge> tooLarge;
    std::optional<WriteBackFailed> refused;
    // The edition and the folder are copied for the background work. The snapshot and the two
    // results are references into this coroutine, which reads the results only after the work has
    // ended.
    const auto writeBack = [game = Core->Game, folder = ProfileLocation, &snapshot, &tooLarge, &refused] {
        return Logging::Attempt("Can't write saves!", [&] {
            try
            {
                SavegameArchive(game).WriteBack(snapshot.value(), folder);
            }
            catch (const SnapshotTooLarge& refusal)
            {
                // Logging::Attempt turns the exception into false, so a copy is kept for the
                // message, and the rethrow still has the failure logged.
                tooLarge = refusal;
                throw;
            }
            catch (const WriteBackFailed& failure)
            {
                refused = failure;
                throw;
            }
        });
    };
    const bool written = co_await RunInBackground(writeBack);
    // Set only after a success, so a failed attempt does not appear as the last one used.
    if (written)
        LastSelectedSaveSlot = snapshot->Name;
    co_await HideDialog();

    if (!written)
    {
        // A window that is closing waits for this too: the savegames are not what the user asked for.
        if (tooLarge)
        {
            const LangRepl limit = {{"file", tooLarge->File},
                                    {"limit", QString::number(tooLarge->Limit >> 20) + " MiB"}};
            // Tells a single large file from a snapshot that is too large as a whole. The file is
            // named in both cases; for the whole it is the one at which the total passed the
            // limit.
            const bool oneFile = tooLarge->Limit == SavegameArchive::LargestFile;
            co_await Tell(Text::UseSaveTitle, oneFile ? Text::UseSaveFileTooLarge : Text::UseSaveSnapshotTooLarge,
                          limit);
        }
        else if (refused && refused->Reason != IoError::Cause::Other)
        {
            const LangRepl file = {{"file", refused->File}};
            // Two causes have a text of their own. Other causes, and errors that are neither of
            // the two types caught above, end in the general message.
            co_await Tell(Text::UseSaveTitle,
                          refused->Reason == IoError::Cause::NoRoom ? Text::UseSaveNoRoom : Text::UseSaveNameTooLong,
                          file);
        }
        else
            co_await Tell(Text::UseSaveTitle, Text::UseSaveFailed);
        co_return;
    }
    // Released once the files are in place, before the settings are saved. After a failure it is
    // held until the message has been answered and the coroutine ends.
    writingBack.reset();
    Ui::SetText(lastSave, LastSelectedSaveSlot);
    co_await SavesSaveSettings();
}

void MainClass::SavesParseDescription(qint64 index)
{
    // The index may no longer be in the table after a reload; then the old description must not
    // stay.
    if (const SavesEntry* snapshot = SavesTable.Find(index))
        ParseDescription(SnapshotDescription(*snapshot));
    else
        ClearDescription();
}

QCoro::Task<> MainClass::SavesSaveSettings()
{
    FinishSavingSettings();
    const auto write = [this] { WriteSavesSettings(SettingsPath(), ProfileLocation, LastSelectedSaveSlot); };
    // Where there is no settings file yet, all settings are saved; otherwise only the profile
    // folder and the last used snapshot are written to the existing one.
    if (!Platform::FileExists(SettingsPath()))
        co_await SaveSettings();
    else if (!Logging::Attempt("Can't save Saves settings!", write))
        co_await Tell(Text::SettingsNotSavedTitle, Text::SettingsNotSaved);
}
