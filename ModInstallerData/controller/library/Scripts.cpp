/*
 * Runs the script panel: toggling it marks the packages that match the game's script, and
 * installing writes a new script in the background. The worker receives its own copy of the
 * package and returns the message to show, or nothing. Inclusion marks change only after the
 * script is in place, so a failed attempt leaves them as they were.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/installation/ResultMessages.h"
#include "ModInstallerData/controller/library/GameScript.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"
#include "UILibrary/Controls.h"

namespace
{
/// The message that tells how it went; none when the package has no script for its options.
std::optional<Text> WriteScript(const GameScript& script, const Package& package)
{
    // The loader is looked for first, so that nothing is composed or written without it.
    // Exceptions are logged here and become a message, which spares the waiting coroutine from
    // handling them.
    try
    {
        if (!script.IsLoaderInstalled())
            return Text::ScriptLoaderMissing;
        const std::optional<QByteArray> bytes = GameScript::Compose(package);
        if (!bytes)
            return std::nullopt;
        script.Write(*bytes);
        return Text::ScriptInstalled;
    }
    catch (const std::exception&)
    {
        Logging::WriteFailure("Can't write script to game dir!", package.LoadData.FileName + ": " + ExceptionText());
        return Text::ScriptFailed;
    }
}
} // namespace

void MainClass::ScriptsToggle(QQuickItem* scriptsPanel, QQuickItem* mainPanel)
{
    Logging::Write("Script menu toggle...");
    UIHelpDescriptions({});
    ScriptsPanelOpen = !ScriptsPanelOpen;
    Ui::SetShown(scriptsPanel, ScriptsPanelOpen);
    Ui::SetShown(mainPanel, !ScriptsPanelOpen);
    // This must follow the change of `ScriptsPanelOpen`, since the marking is skipped while the
    // panel is closed.
    MarkInstalledScript();
    UpdateList();
    Logging::Write("Script menu toggle finished.");
}

void MainClass::MarkInstalledScript()
{
    if (const auto game = Core->LocatedGame(); game && ScriptsPanelOpen)
        Logging::Attempt("Can't read the game's script.", [&] { GameScript(*game).MarkItsPackages(Core->Packages); });
}

QCoro::Task<> MainClass::ScriptsInstall(std::shared_ptr<const Package> package)
{
    const auto busy = Busy();
    Logging::Write("Script installing...");
    const std::optional<GameFolder> game = Core->LocatedGame();
    if (!game || !Platform::FileExists(Core->PatchFile))
    {
        const LangRepl edition = GameNames(Core->GameEdition);
        co_await Tell(Text::ScriptsTitle, Text::GameNotFound, edition);
        co_return;
    }

    // The options can change meanwhile, so the worker gets its own.
    Package chosen = *package;
    // Copying the package copies just the pointer to its options. The new vector is what separates
    // the worker's options from those the user can still change.
    if (chosen.Options)
        chosen.Options = std::make_shared<std::vector<PackageOption>>(*chosen.Options);
    // The lambda refers to `game` and `chosen`, which stay alive in the coroutine's frame while
    // the result is awaited.
    const auto write = [&] { return WriteScript(GameScript(*game), chosen); };
    const std::optional<Text> outcome = co_await RunInBackground(write);

    if (outcome == Text::ScriptInstalled)
    {
        for (const auto& each : Core->Packages)
        {
            // Packages are compared by pointer, so exactly the installed one is included among the
            // script packages; the rest of the list keeps its state.
            if (each->IsScriptPackage)
                each->SetIncluded(each == package);
        }
        RepaintPackageEntries();
    }
    if (outcome)
        co_await Tell(Text::ScriptsTitle, *outcome);
    if (outcome == Text::ScriptInstalled)
        Logging::Write("Script installation finished.");
}
