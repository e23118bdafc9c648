/*
 * Stores the included packages with their selected option indexes as a document, and reads such a
 * document back as choices for `Selection::Replace`. `ReadGame` also runs `ReadChoices`, only for
 * the errors that it may throw, and drops the result.
 */
#include "ModInstallerDataCore/packages/selection/Preset.h"

#include "ModInstallerDataCore/formats/StringExtensions.h"

namespace Preset
{
namespace
{
const QString RootName = QStringLiteral("ModInstallerPreset");
}

MIXDocument FromSelection(GameType game, const PackageList& packages)
{
    MIXDocument preset(MIXDeclaration{}, MIXElement(RootName));
    preset.Root.Add("GameType", QString::number(static_cast<int>(game)));
    MIXElement& list = preset.Root.Add("Packages");
    for (const auto& package : packages)
    {
        // Unnamed children are left out, as `Selection::Verify` makes them follow their parents.
        if (!package->IsNamed() || !package->Include)
            continue;
        MIXElement& element = list.Add("Package", {}, {{"FileName", package->LoadData.FileName}});
        if (!package->Options)
            continue;
        MIXElement& options = element.Add("Options");
        for (const PackageOption& option : *package->Options)
            options.Add("Option", QString::number(option.SelectedIndex), {{"ID", option.ID}});
    }
    return preset;
}

GameType ReadGame(const MIXDocument& preset)
{
    const MIXElement& root = preset.RequiredRoot(RootName);
    ReadChoices(root);
    return static_cast<GameType>(StringExtensions::ParseInt(root.RequiredElement("GameType").Value));
}

std::vector<Selection::Choice> ReadChoices(const MIXElement& root)
{
    std::vector<Selection::Choice> choices;
    for (const MIXElement* element : root.RequiredElement("Packages").Elements("Package"))
    {
        // Only the exact text "false" skips a package; without the attribute it counts as chosen.
        if (element->AttributeValue("Selected") == "false")
            continue;
        Selection::Choice& choice = choices.emplace_back();
        // `PackageName` stays empty, so for a file with several named packages, the order of the
        // elements decides which one a choice means.
        choice.FileName = element->RequiredAttribute("FileName");
        if (const MIXElement* options = element->Element("Options"))
        {
            for (const MIXElement* option : options->Elements("Option"))
                choice.Options.emplace_back(option->RequiredAttribute("ID"), StringExtensions::ParseInt(option->Value));
        }
    }
    return choices;
}
} // namespace Preset
