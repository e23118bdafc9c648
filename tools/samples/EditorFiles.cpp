/*
 * Makes sight files from the number in each label and puts them, the weapon templates and the
 * reward database into the archives of a `GameContents`. `AddEditorFiles` chooses the content and
 * the archive by edition, and `SightFile` works out the numbers of one sight. `contents.Game` must
 * be set before the call, as both the choice and `PatchArchive` depend on it.
 */
#include "tools/samples/EditorFiles.h"

#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/game/SightArchetypes.h"
#include "tools/samples/FieldBytes.h"

#include <QRegularExpression>

#include <cmath>

namespace SampleGames
{
namespace
{
/// The values follow from the magnification in the sight's label.
QByteArray SightFile(const SightArchetype& sight)
{
    static const QRegularExpression magnification(R"((\d+)(?:-(\d+))?x$)");
    const QRegularExpressionMatch match = magnification.match(sight.Label);
    const bool isScope = match.hasMatch();
    // "2-4x" has two stages, 2 and 4; "4x" has one, so `second` repeats `first`. Without a match,
    // `captured` gives an empty string and both become 1.25.
    const bool hasTwoStages = !match.captured(2).isEmpty();
    const float first = isScope ? match.captured(1).toFloat() : 1.25F;
    const float second = hasTwoStages ? match.captured(2).toFloat() : first;
    const auto rounded = [](float value) { return FloatBytes(std::round(value * 100) / 100); };

    BinaryObjectFile file;
    file.Root.NameHash = 0x0984415E;
    BinaryObject& entity = file.Root.AddChild(0xA115F62D).SetField(0xB9295CC7, StringBytes(sight.Id));
    // For "2-4x" the pairs become 30 and 15, then 41 and 37; with 1.25 they are 48 and 42.5, each
    // twice.
    entity.AddChild(0x3890F0D8)
        .SetField(0x2C114A0D, rounded(60 / first))
        .SetField(0xE9658F1C, rounded(60 / second))
        .SetField(0x511D8CA1, SwitchBytes(hasTwoStages))
        .SetField(0x974D0403, rounded(45 - 2 * first))
        .SetField(0x7C7CA9AF, rounded(45 - 2 * second));
    entity.AddChild(0xD8A9FE73)
        .SetField(0x9A7E385F, SwitchBytes(first >= 3))
        .SetField(0x0D485530, rounded(0.8F / first))
        .SetField(0xF8217CCA, rounded(1 / first));
    return file.Serialize();
}
} // namespace

void AddEditorFiles(GameContents& contents)
{
    switch (contents.Game)
    {
    case GameType::KV5:
        contents.PatchArchive()[WeaponsFile] = WeaponTemplates(contents.Game);
        contents.PatchArchive()[RewardsFile] = RewardDatabase(contents.Game);
        for (const SightArchetype& sight : SightArchetypes())
        {
            // A reference, so that the sight lands in `contents` itself; `[]` adds an archive that
            // isn't there yet.
            auto& archive = sight.IsInPatchArchive() ? contents.PatchArchive() : contents.Archives[WorldArchive];
            archive[sight.GamePath()] = SightFile(sight);
        }
        break;
    case GameType::KVGT:
        contents.PatchArchive()[WeaponsFile] = WeaponTemplates(contents.Game);
        contents.Archives[WorldArchive][RewardsFile] = RewardDatabase(contents.Game);
        break;
    case GameType::KV6:
        contents.Archives[CommonArchive][WeaponsFile] = WeaponTemplates(contents.Game);
        break;
    default:
        break;
    }
}
} // namespace SampleGames
