/*
 * Picks the help text for a control by its tag. Tags whose text depends on nothing else are
 * answered from one table; the others fill in the game's title, its program file, a path or the
 * changelog from the context. The two tags that show a path share one helper, which makes it fit
 * for display.
 */
#include "ModInstallerData/controller/descriptions/HelpTexts.h"

#include "ModInstallerData/controller/descriptions/BbCodeProcessor.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerDataCore/game/GameFolder.h"
#include "ModInstallerDataCore/platform/Paths.h"

namespace
{
// The path is escaped because the result is BBCode, where a square bracket in a folder name could
// read as a tag. An empty path shows as "-".
QString WithPath(Text id, const QString& storedPath)
{
    const QString shown = storedPath.isEmpty() ? "-" : Platform::DiskPath(storedPath).Text();
    return Languages::GetString(id, {{"currpath", BbCodeProcessor::Escape(shown)}});
}
} // namespace

QString HelpText(const QString& tag, const HelpContext& context)
{
    // Static, so the hash is built on the first call and reused afterwards.
    static const QHash<QString, Text> plainTexts = {
        {"search_field", Text::HelpSearch},          {"button_editor", Text::HelpEditors},
        {"button_run", Text::HelpRunGame},           {"button_clear", Text::HelpClearSelection},
        {"button_restore", Text::HelpRestore},       {"button_pack", Text::HelpInstall},
        {"button_sadd", Text::HelpAddSave},          {"button_saves", Text::HelpSaves},
        {"button_conflicting", Text::HelpConflicts}, {"button_preset", Text::HelpPreset},
        {"button_expand", Text::HelpExpandMenu},     {"button_wiki", Text::HelpWiki},
        {"button_installed", Text::HelpInstalled},   {"button_scripts", Text::HelpScripts},
        {"button_sdel", Text::HelpDeleteSave},       {"button_sren", Text::HelpRenameSave},
    };
    const Edition& game = context.Game;

    if (plainTexts.contains(tag))
        return Languages::GetString(plainTexts[tag]);
    if (tag == "fat_path")
        return Languages::GetString(Text::GameNotFound, {{"type", game.Title}, {"exefile", game.GameExe}});
    if (tag == "profile_path")
        return WithPath(game.Game == GameType::KV2 ? Text::HelpProfilePathKV2 : Text::HelpProfilePath,
                        context.ProfileLocation);
    if (tag == "button_patch")
    {
        const auto folder = GameFolder::FromPatchFile(game, context.PatchFile);
        // When the patch file leads to no game folder, its own path is shown in place of the
        // game's program.
        return WithPath(Text::HelpGamePath, folder ? folder->Executable() : context.PatchFile);
    }
    if (tag == "button_updates")
        return Languages::GetString(Text::HelpUpdates) + context.Changelog;
    return {};
}
