// The controller's operations for the weapon, sight and reward editors.
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/installation/ResultMessages.h"
#include "ModInstallerData/editors/values/GameData.h"
#include "ModInstallerData/editors/values/OpenEditor.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "UILibrary/Controls.h"

namespace
{
struct Message
{
    Text Title;
    Text Body;
};

// Only two causes have a text of the editor's own as their body; the others share one text among
// all editors.
Message MessageFor(EditorOpenError::Cause cause, const EditorTexts& texts)
{
    using enum EditorOpenError::Cause;
    switch (cause)
    {
    case ArchiveUnreadable:
        return {Text::NoPermissionTitle, Text::NoPermission};
    case GameFileMissing:
        return {texts.Title, texts.GameFileMissing};
    case GameFileDamaged:
        return {texts.Title, Text::EditorGameFileDamaged};
    case PackageDamaged:
        break;
    }
    return {texts.Title, Text::EditorPackageDamaged};
}
} // namespace

QCoro::Task<> MainClass::EditorInit(EditorKind kind, EditorControls controls)
{
    const EditorDefinition& editor = EditorDefinition::Of(kind);
    // Shared ownership lets a load that is still running keep its editor alive after EditorClose
    // has reset this pointer or another editor has replaced it.
    openEditor = std::make_shared<OpenEditor>(OpenEditor{EditorPackage(editor, *Core), controls});
    ShowEditorPanel(true);
    if (Core->ReadyToPack)
    {
        // Only this path creates `Rows`. If the game is not ready, the panel stays open without
        // them, and searching and saving do nothing.
        co_await LoadEditorRows(openEditor);
        co_return;
    }
    const LangRepl game = GameNames(Core->GameEdition);
    co_await Tell(editor.Texts.Title, Text::GameNotFound, game);
    Logging::Write("patch.fat was not found.");
}

QCoro::Task<> MainClass::LoadEditorRows(std::shared_ptr<OpenEditor> open)
{
    const EditorDefinition& editor = open->Package.Editor;
    EditorEntries entries;
    std::optional<Message> failure;
    // Runs on a pool thread and shows no message itself; it leaves either the rows or a failure in
    // the coroutine's locals. These are captured by reference and stay valid because the coroutine
    // waits for the pool.
    const std::function<void()> load = [&] {
        try
        {
            entries = open->Package.Load();
        }
        catch (const EditorOpenError& error)
        {
            Logging::WriteCaught(editor.LogName + " - Cannot open.");
            failure = MessageFor(error.Reason, editor.Texts);
        }
    };

    // Off the window's thread, which a rewards database of hundreds of thousands would still for a second.
    if (editor.Texts.Loading)
        co_await ShowLoading(editor.Texts.Title, *editor.Texts.Loading);
    co_await RunOnPool(load);
    if (editor.Texts.Loading)
        co_await HideDialog();

    if (failure)
    {
        const LangRepl package = {{"file", editor.PackageFile}};
        co_await Tell(failure->Title, failure->Body, package);
    }
    else if (open == openEditor)
    {
        // Reached only if this editor is still the open one. Rows that arrive after it was closed
        // or replaced are dropped, whereas a failure is reported either way.
        open->Rows = std::make_unique<EditorRows>(editor, Core->Game, std::move(entries));
        Ui::SetModel(open->Controls.List, open->Rows.get());
        editor.Log("Opened.");
    }
}

void MainClass::EditorSearch(const QString& text)
{
    if (openEditor && openEditor->Rows)
        openEditor->Rows->Search(text);
}

QCoro::Task<> MainClass::EditorSave()
{
    if (!openEditor || !openEditor->Rows)
        co_return;
    const EditorDefinition& editor = openEditor->Package.Editor;
    EditorRows& rows = *openEditor->Rows;
    // Takes in the text still being typed, which would otherwise be missing from the saved
    // package.
    rows.commit();
    const bool saved =
        Logging::Attempt(editor.LogName + " - Cannot save.", [&] { openEditor->Package.Save(rows.Entries()); });
    // Saving mends switches in the changed rows, so the cells may be out of date. This holds after
    // a failed save too, because the mending comes before the file is written.
    rows.Refresh();

    const LangRepl package = {{"file", editor.PackageFile}};
    co_await Tell(editor.Texts.Title, saved ? editor.Texts.Saved : Text::EditorSaveFailed, package);
}

QCoro::Task<bool> MainClass::EditorDelete()
{
    if (!openEditor || !Platform::FileExists(openEditor->Package.Path))
        co_return false;
    const EditorDefinition& editor = openEditor->Package.Editor;
    // The path is copied because the editor may be closed while the question is waiting for its
    // answer. After that point `openEditor` must not be used without a new check.
    const Platform::NativePath path = openEditor->Package.Path;
    const bool confirmed = co_await Ask(editor.Texts.DeleteTitle, editor.Texts.DeleteQuestion);
    if (!confirmed)
        co_return false;

    if (Logging::Attempt(editor.LogName + " - Cannot delete.", [&] { Platform::RemoveFile(path); }))
    {
        EditorClose();
        co_return true;
    }
    const LangRepl package = {{"file", editor.PackageFile}};
    co_await Tell(editor.Texts.DeleteTitle, Text::EditorDeleteFailed, package);
    co_return false;
}

// The order matters: ShowEditorPanel still needs `openEditor`, and the list must let go of the
// model before the reset can destroy the rows. A second call does nothing.
void MainClass::EditorClose()
{
    if (!openEditor)
        return;
    ShowEditorPanel(false);
    Ui::SetModel(openEditor->Controls.List, nullptr);
    openEditor.reset();
}

// Dereferences `openEditor`, so it must be called after the editor is set and before it is reset.
void MainClass::ShowEditorPanel(bool shown)
{
    Ui::SetShown(openEditor->Controls.Panel, shown);
    Ui::SetShown(openEditor->Controls.MainPanel, !shown);
    Ui::SetShown(Controls.packageDescription, !shown);
    editorPanelBusy = shown ? Busy() : nullptr;
}

void MainClass::EditorSetColumnDesc(const QString& tag, QQuickItem* helpLabel)
{
    // An empty tag clears the label, while a tag that no editor knows leaves its text as it was.
    if (tag.isEmpty())
        Ui::SetText(helpLabel, {});
    else if (const auto help = EditorColumnHelp(tag))
        Ui::SetText(helpLabel, Languages::GetString(*help));
}
