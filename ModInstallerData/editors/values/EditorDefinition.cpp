/*
 * Finds an editor's definition by its kind and a column's help by its tag, both through one table
 * of functions that return the definitions.
 */
#include "ModInstallerData/editors/values/EditorDefinition.h"

#include "ModInstallerDataCore/formats/Logging.h"

#include <array>

namespace
{
/// In the order of `EditorKind`.
constexpr std::array Editors = {RewardEditor, WeaponEditor, SightEditor};
} // namespace

const EditorDefinition& EditorDefinition::Of(EditorKind kind)
{
    return Editors.at(static_cast<size_t>(kind))();
}

void EditorDefinition::Log(const QString& event) const
{
    Logging::Write(LogName + " - " + event);
}

std::optional<Text> EditorColumnHelp(const QString& tag)
{
    for (const auto editor : Editors)
    {
        // The editor's name tag is compared before its columns' tags, and the first match in table
        // order wins.
        if (editor().NameTag == tag)
            return editor().NameHelp;
        for (const EditorColumn& column : editor().Columns)
            if (column.Tag == tag)
                return column.Help;
    }
    return {};
}
