/*
 * Turns the weapon templates of the game into editor rows and writes a row back as nested package
 * nodes. `ReadWeapons` picks the templates by the prefix in their key and gives them a display
 * name. The extended magazine has no fixed object hash, so `WeaponEntry` finds it by its kind,
 * remembers its hash and handles its size apart from the other columns.
 */
#include "ModInstallerData/editors/values/EditorDefinition.h"
#include "ModInstallerData/editors/values/GameData.h"
#include "ModInstallerData/editors/values/ReplaceNodes.h"
#include "ModInstallerData/editors/values/WeaponEditorNames.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"

namespace
{
constexpr quint32 TemplateObject = 0x6E167DD5;
constexpr quint32 TemplateKey = 0xC821B0C6;
const QString WeaponPrefix = QStringLiteral("WeaponProperties:");

// The extended magazine is the upgrade of this kind, whatever its object is called.
constexpr quint32 UpgradeKind = 0x3F31EED6;
// Kept as hex text: the constructor converts it to bytes for the search, and `WriteMagazine`
// writes it as it stands.
const QString MagazineKind = QStringLiteral("9770AF7C");

enum Column
{
    FireRate,
    MagSize,
    MagSizeExtended,
    Damage,
    DamageSpecial,
    UseBulletPhysic,
    BulletSpeed,
    BulletGravity,
    BulletDropDistance,
    NearFOV
};

using enum NumberType;
// Must stay above `WeaponColumns`, which reads it during initialization; globals of one source
// file are initialized in the order of their definitions.
const std::vector<GameType> BeforeKV6 = {GameType::KV5, GameType::KVGT};

/// In the order of `Column`.
const EditorColumn WeaponColumns[] = {
    {"firerate", Text::ColumnFireRate, Decimal, 0xDD5C06D9, 0xAEB7FAE1},
    {"magsize", Text::ColumnMagSize, Integer, 0x4FBDD114, 0x88596C97},
    {"magsizeextended", Text::ColumnMagSizeExtended, Integer, EditorColumn::ReadByRow, 0xC9EE359F, BeforeKV6},
    {"damage", Text::ColumnDamage, Decimal, 0x6E2A2FC4, 0xF26659EE, BeforeKV6},
    {"damageSpecial", Text::ColumnDamageSpecial, Decimal, 0x33DF2E5B, 0xF26659EE, BeforeKV6},
    {"useBulletPhysic", Text::ColumnUseBulletPhysic, Switch, 0x5C903070, 0x4DD3B0C4},
    {"bulletSpeed", Text::ColumnBulletSpeed, Decimal, 0x5C903070, 0x5E152C4B},
    {"bulletGravity", Text::ColumnBulletGravity, Decimal, 0x5C903070, 0x63AB1799},
    {"bulletDropDistance", Text::ColumnBulletDropDistance, Decimal, 0x5C903070, 0x2D22F869},
    {"nearFOV", Text::ColumnNearFOV, Decimal, 0xFC33DE57, 0xDCD2897C},
};

class WeaponEntry : public EditorEntry
{
public:
    WeaponEntry(const QString& id, const QString& name, const BinaryObject& weapon)
        : EditorEntry(WeaponColumns, id, name, weapon)
    {
        const auto* magazine =
            weapon.GetDescendantField(UpgradeKind, StringExtensions::StringToByteArray(MagazineKind));
        if (!magazine)
            return;
        // The hash 0x0A1B2C3D becomes "A1B2C3D". `WriteMagazine` passes this text straight to
        // `EditorSaveWriteNode`, because `AddObjectNode` would format the hash with `HashToHex`.
        MagSizeExtendedObject = QString::number(magazine->NameHash, 16).toUpper();
        if (const QByteArray* size = magazine->FindField(Columns[MagSizeExtended].Field))
            SetFromGame(MagSizeExtended, *size);
    }

    void ReadPackage(const MIXElement& node) override
    {
        EditorEntry::ReadPackage(node);
        // The size is found by its field hash, whatever the magazine object around it is called. A
        // package without it leaves the value as it was.
        if (const MIXElement* size = FindNode(node, Columns[MagSizeExtended].Field))
            SetFromPackage(MagSizeExtended, NumberOfNode(*size, Integer));
    }

    void WritePackage(MIXElement& replace, GameType game) const override
    {
        MIXElement& weapon = AddKeyedObjectNode(replace, TemplateObject, TemplateKey, Id);
        // The object that holds the near FOV is also the parent of the fire rate, the magazine
        // size and the upgrades, so it is kept for the calls below.
        MIXElement& handling = WriteInObject(weapon, {NearFOV});
        WriteInObject(handling, {FireRate});
        WriteInObject(handling, {MagSize});
        if (!MagSizeExtendedObject.isEmpty())
            WriteMagazine(handling);

        MIXElement& shot = AddObjectNode(weapon, 0x4124E600);
        // Both damage columns list the same games, so one check covers them.
        if (Columns[Damage].IsShownIn(game))
        {
            WriteInObject(shot, {Damage});
            // Both damage columns have the same field hash, and only the objects around it tell
            // them apart. The special damage lies two objects deeper, inside another object with
            // the hash that holds the normal damage.
            MIXElement& special = AddObjectNode(AddObjectNode(shot, Columns[DamageSpecial].Object), 0xA26F6609);
            WriteValue(AddObjectNode(special, Columns[Damage].Object), DamageSpecial);
        }
        WriteInObject(shot, {UseBulletPhysic, BulletSpeed, BulletGravity, BulletDropDistance});
    }

private:
    /// Appends the object that these columns share, with their fields.
    MIXElement& WriteInObject(MIXElement& parent, std::initializer_list<Column> columns) const
    {
        // The object is taken from the first column alone. The list must not be empty, and its
        // columns must have the same `Object`, or their fields end up in the wrong one.
        MIXElement& object = AddObjectNode(parent, Columns[*columns.begin()].Object);
        for (const Column column : columns)
            WriteValue(object, column);
        return object;
    }

    void WriteMagazine(MIXElement& handling) const
    {
        MIXElement& upgrades = AddObjectNode(AddObjectNode(handling, 0xC1587501), 0x1943503F);
        MIXElement& magazine = EditorSaveWriteNode(upgrades, NodeKind::Object, MagSizeExtendedObject);
        AddFieldNode(magazine, UpgradeKind, MagazineKind, "BinHex");
        WriteValue(magazine, MagSizeExtended);
    }

    /// The name hash of the extended magazine, without leading zeros; empty for a weapon that takes none.
    QString MagSizeExtendedObject;
};

EditorEntries ReadWeapons(const GameData& game)
{
    // KV6 has its templates read from "common.fat", the other games from the patch archive.
    const QString archive = game.Game == GameType::KV6 ? "common.fat" : game.PatchArchive;
    EditorEntries weapons;
    BinaryObjectFile::VisitObjects(
        game.ReadOriginal(archive, CoreClass::ObjectTemplatesFile), TemplateObject, [&](const BinaryObject& object) {
            const QByteArray& key = RequiredField(object, TemplateKey);
            const QString idText = QString::fromUtf8(key.constData());
            if (!idText.contains(WeaponPrefix))
                return;
            // The lookup needs the id with its prefix. A known weapon comes back as a display
            // name, where there is no prefix to remove; an unknown "WeaponProperties:Bow.Test"
            // comes back unchanged and is shown as "Bow.Test".
            const QString name = WeaponEditorNames::GetWeaponName(idText).remove(WeaponPrefix);
            // The `Id` is made from the raw key, not from `idText`, so it keeps bytes from the
            // first zero onwards.
            weapons.push_back(
                std::make_unique<WeaponEntry>(StringExtensions::ByteArrayToHexViaLookup32(key), name, object));
        });
    return weapons;
}
} // namespace

const EditorDefinition& WeaponEditor()
{
    // Built at the first call, so the columns and `ObjectTemplatesFile` must have been initialized
    // by then.
    static const EditorDefinition editor{
        .LogName = "WeaponEditor",
        .RowNoun = "weapon",
        .SourceName = "nomadobjecttemplates_rt.kvb",
        .PackageFile = "Z My Weapons Stats.k3",
        .PackageName = "My Weapons Stats",
        .GameFile = CoreClass::ObjectTemplatesFile,
        .RowObject = TemplateObject,
        .Texts = {Text::WeaponEditorTitle, Text::LoadingWeapons, Text::WeaponFileMissing, Text::WeaponsSaved,
                  Text::DeleteWeaponsTitle, Text::DeleteWeaponsQuestion},
        .NameTag = "weapname",
        .NameHelp = Text::ColumnWeaponName,
        .Columns = WeaponColumns,
        .ReadGame = ReadWeapons,
    };
    return editor;
}
