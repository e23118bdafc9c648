/*
 * Makes one editor row for each known sight, whose values lie in a game file of its own.
 * `ReadSights` loads these files one by one and hands the root object to a `SightEntry`, with the
 * game path as the row's `Id`. `WritePackage` uses that path to name the file to change, then
 * spreads the columns over two objects.
 */
#include "ModInstallerData/editors/values/EditorDefinition.h"
#include "ModInstallerData/editors/values/GameData.h"
#include "ModInstallerData/editors/values/ReplaceNodes.h"
#include "ModInstallerDataCore/game/SightArchetypes.h"

namespace
{
constexpr quint32 ZoomObject = 0x3890F0D8;
constexpr quint32 AimObject = 0xD8A9FE73;

enum Column
{
    ZoomFOV,
    ZoomFOV2X,
    ZoomNearFOV,
    ZoomNearFOV2X,
    HoldBreath,
    CanSwitch,
    LookSpeedMultiplierIronsight,
    LookSpeedMultiplierIronsightMouse
};

using enum NumberType;
// The columns name no object of their own, so `WritePackage` decides which object a value is
// written to.
constexpr quint32 Anywhere = EditorColumn::AnyObject;

/// In the order of `Column`.
const EditorColumn SightColumns[] = {
    {"zoomfov", Text::ColumnZoomFOV, Decimal, Anywhere, 0x2C114A0D},
    {"zoomfov2x", Text::ColumnZoomFOV2X, Decimal, Anywhere, 0xE9658F1C},
    {"zoomnearfov", Text::ColumnZoomNearFOV, Decimal, Anywhere, 0x974D0403},
    {"zoomnearfov2x", Text::ColumnZoomNearFOV2X, Decimal, Anywhere, 0x7C7CA9AF},
    {"holdbreath", Text::ColumnHoldBreath, Switch, Anywhere, 0x9A7E385F},
    {"canswitch", Text::ColumnCanSwitch, Switch, Anywhere, 0x511D8CA1},
    {"lookspeedmultiplierironsight", Text::ColumnLookSpeed, Decimal, Anywhere, 0x0D485530},
    {"lookspeedmultiplierironsightmouse", Text::ColumnLookSpeedMouse, Decimal, Anywhere, 0xF8217CCA},
};

/// Its `Id` is the game path of the sight's file.
class SightEntry : public EditorEntry
{
public:
    SightEntry(const SightArchetype& sight, const BinaryObject& root)
        : EditorEntry(SightColumns, sight.GamePath(), sight.Label, root)
    {
    }

    // Unlike a reward or a weapon, a sight adds its own "Replace" element, since each row changes
    // a different file.
    void WritePackage(MIXElement& replaces, GameType) const override
    {
        MIXElement& replace = AddReplace(replaces, Id);
        MIXElement& zoom = AddObjectNode(replace, ZoomObject);
        // The columns are split by object, not by their order in `Column`. A new column must be
        // added to one of the two loops, or it is not written.
        for (const Column column : {ZoomFOV, ZoomFOV2X, CanSwitch, ZoomNearFOV, ZoomNearFOV2X})
            WriteValue(zoom, column);
        MIXElement& aim = AddObjectNode(replace, AimObject);
        for (const Column column : {HoldBreath, LookSpeedMultiplierIronsight, LookSpeedMultiplierIronsightMouse})
            WriteValue(aim, column);
    }
};

EditorEntries ReadSights(const GameData& game)
{
    EditorEntries sights;
    for (const SightArchetype& sight : SightArchetypes())
    {
        // The file lives for one pass of the loop, so the entry must take what it needs from the
        // root while it is constructed.
        BinaryObjectFile file;
        // The archive's name has no folder or extension: "abc" would be read from
        // "worlds\abc.fat".
        file.Deserialize(sight.IsInPatchArchive() ? game.ReadOriginal(game.PatchArchive, sight.GamePath())
                                                  : game.Read("worlds\\" + sight.Archive + ".fat", sight.GamePath()));
        sights.push_back(std::make_unique<SightEntry>(sight, file.Root));
    }
    return sights;
}
} // namespace

const EditorDefinition& SightEditor()
{
    // `GameFile` and `RowObject` are left at their defaults, as the sights share neither a file
    // nor a keyed object.
    static const EditorDefinition editor{
        .LogName = "SightEditor",
        .RowNoun = "sight",
        .SourceName = "archetype files",
        .PackageFile = "Z My Sights.k3",
        .PackageName = "My Sights",
        .Texts = {Text::SightEditorTitle, Text::LoadingSights, Text::SightFileMissing, Text::SightsSaved,
                  Text::DeleteSightsTitle, Text::DeleteSightsQuestion},
        .NameTag = "sightname",
        .NameHelp = Text::ColumnSightName,
        .Columns = SightColumns,
        .ReadGame = ReadSights,
    };
    return editor;
}
