/*
 * Turns the objects of the reward database into editor rows and writes rows back as package nodes.
 * `ReadRewards` makes a `MaterialRewardEntry` for each used reward where the game shows the
 * material columns, otherwise a `RewardEntry`. The base class writes the key, the name and the
 * values object, and leaves the content of that object to the virtual `WriteValues`. `Column`,
 * `RewardColumns` and `RewardItemIds` are tied together by position, so they must be changed
 * together.
 */
#include "ModInstallerData/editors/values/EditorDefinition.h"
#include "ModInstallerData/editors/values/GameData.h"
#include "ModInstallerData/editors/values/ReplaceNodes.h"
#include "ModInstallerDataCore/formats/StringExtensions.h"

#include <QStringList>

using StringExtensions::ByteArrayToHexViaLookup32;

namespace
{
const QString RewardDatabasePath = QStringLiteral("databases\\generic\\rewardobject.ndb");

constexpr quint32 RewardObject = 0x59F2984F;
constexpr quint32 RewardKey = 0x8EDB0295;
constexpr quint32 RewardName = 0xD91FFFD3;
constexpr quint32 ValuesObject = 0xA36C1902;
constexpr quint32 ItemList = 0x20DFC649;
constexpr quint32 ItemObject = 0xBF298A20;
constexpr quint32 ItemAmount = 0xE40EE98E;
constexpr quint32 ItemDescriptor = 0xDCDE079E;
constexpr quint32 ItemId = 0xBD865AD7;

// The values are indexes into `RewardColumns`. Materials start at 3, so column 3 + n belongs to
// `RewardItemIds[n]`.
enum Column
{
    Money,
    RP,
    Perks,
    /// The others follow in the order of `RewardItemIds`.
    FirstMaterial
};

// Matched as text against the hex of the game's bytes, so the letter case matters.
const QStringList RewardItemIds = {"9D78A1F366072000", "3545A4F366072000", "29E198F366072000",
                                   "D258A1F366072000", "B38AB6F364072000", "772CB7F364072000",
                                   "8216B7F364072000", "0603B7F364072000", "2318564A67072000"};

// The amount has the same field hash in every item, so the hash cannot tell the materials apart.
// `MaterialRewardEntry` fills these columns by item id instead.
EditorColumn Material(const QString& tag, Text help)
{
    return {tag, help, NumberType::Integer, EditorColumn::ReadByRow, ItemAmount, {GameType::KVGT}};
}

/// In the order of `Column`.
const EditorColumn RewardColumns[] = {
    {"money", Text::ColumnMoney, NumberType::Integer, ValuesObject, 0x761E3CE0, {GameType::KV5}},
    {"rp", Text::ColumnRP, NumberType::Integer, ValuesObject, 0x26DE08AA, {GameType::KV5}},
    {"perks", Text::ColumnPerks, NumberType::Integer, ValuesObject, 0xBA7A8E9B},
    Material("itemspring", Text::ColumnItemSpring),
    Material("itemtitanium", Text::ColumnItemTitanium),
    Material("itemcarbonfiber", Text::ColumnItemCarbonFiber),
    Material("itemgear", Text::ColumnItemGear),
    Material("itemcopper", Text::ColumnItemCopper),
    Material("itemcomponents", Text::ColumnItemComponents),
    Material("itemcircuitboard", Text::ColumnItemCircuitBoard),
    Material("itemducttape", Text::ColumnItemDuctTape),
    Material("itemethanol", Text::ColumnItemEthanol),
};

const BinaryObject& RequiredObject(const BinaryObject& parent, quint32 nameHash)
{
    if (const BinaryObject* object = FindObject(parent, nameHash))
        return *object;
    throw FormatError("A reward has no object " + StringExtensions::HashToHex(nameHash));
}

// Stops at the first zero byte. What follows it in the field is missing from the result, which is
// why `RewardEntry` compares the name with the raw field.
QString NameOf(const BinaryObject& reward)
{
    return QString::fromUtf8(RequiredField(reward, RewardName).constData());
}

// Appends one complete item. `amount` is plain number text, while `itemId` is the hex of the id's
// bytes.
void EditorSaveRewardItem(MIXElement& list, const QString& amount, const QString& itemId)
{
    MIXElement& item = AddObjectNode(list, ItemObject, NodeFlag::AddNode);
    AddNumberNode(item, ItemAmount, NumberType::Integer, amount);
    AddFieldNode(item, 0x395CA6DD, "00000000", "BinHex");
    MIXElement& descriptor = AddObjectNode(item, ItemDescriptor);
    AddFieldNode(descriptor, ItemId, itemId, "BinHex");
    AddFieldNode(descriptor, 0xCB3EDEF1, "IItemDescriptor", "String");
    AddFieldNode(descriptor, 0x57C4D76B, "IItemDescriptor", "ComputeHash32");
    AddFieldNode(AddObjectNode(item, 0xC246D853), 0x561D06B4, "00000000", "BinHex");
}

/// A reward of money, RP and perks.
class RewardEntry : public EditorEntry
{
public:
    // The hex of the key becomes the row's `Id`, which `WritePackage` writes as the primary key to
    // address the same reward. The base class is initialized first, so `Name` is set when
    // `UnusualName` uses it.
    explicit RewardEntry(const BinaryObject& reward)
        : EditorEntry(RewardColumns, ByteArrayToHexViaLookup32(RequiredField(reward, RewardKey)), NameOf(reward),
                      reward),
          unusualName(UnusualName(RequiredField(reward, RewardName), Name))
    {
        // The result is not needed. The call makes a reward without this object throw while it is
        // read, as `WritePackage` puts the values into that object.
        RequiredObject(reward, ValuesObject);
    }

    void WritePackage(MIXElement& replace, GameType) const override
    {
        MIXElement& reward = AddKeyedObjectNode(replace, RewardObject, RewardKey, Id);
        // The name is written as the hex of its bytes with the closing zero: "Ab" gives 416200.
        AddFieldNode(reward, RewardName,
                     ByteArrayToHexViaLookup32(unusualName.isNull() ? NameBytes(Name) : unusualName));
        WriteValues(AddObjectNode(reward, ValuesObject));
    }

private:
    virtual void WriteValues(MIXElement& values) const
    {
        for (const Column column : {Money, RP, Perks})
            WriteValue(values, column);
    }

    static QByteArray NameBytes(const QString& name) { return name.toUtf8() + '\0'; }

    /// Null for the usual name field, which `NameBytes` gives again.
    static QByteArray UnusualName(const QByteArray& field, const QString& name)
    {
        // With the bytes 41 62 00 the name is "Ab", `NameBytes` gives the same bytes, and the
        // result is null. With 41 62 00 43 the name is still "Ab", but the bytes differ, so the
        // field is kept to be written back unaltered.
        return field == NameBytes(name) ? QByteArray() : field;
    }

    /// The name field as the game has it, where `Name` does not give it again.
    const QByteArray unusualName;
};

/// A reward of perks and crafting materials. A package can only replace its list of items as a whole.
class MaterialRewardEntry : public RewardEntry
{
public:
    explicit MaterialRewardEntry(const BinaryObject& reward) : RewardEntry(reward)
    {
        // A reward without an item list throws here, and so does an item that lacks its amount,
        // descriptor or id.
        for (const auto& item : RequiredObject(reward, ItemList).Children)
        {
            const QByteArray& amount = RequiredField(*item, ItemAmount);
            const QString id = ByteArrayToHexViaLookup32(RequiredField(RequiredObject(*item, ItemDescriptor), ItemId));
            if (const auto material = MaterialColumn(id))
                SetFromGame(*material, amount);
            else
                otherItems.push_back({id, NumberText::FromField(NumberType::Integer, amount)});
        }
    }

    void ReadPackage(const MIXElement& node) override
    {
        RewardEntry::ReadPackage(node);
        const MIXElement* list = FindNode(node, ItemList);
        // `WriteValues` writes no list when the materials are unchanged, so without one the
        // amounts read from the game stay.
        if (!list)
            return;
        // A material with the amount 0 is left out of a written list, so one that is missing there
        // means 0. Without this reset it would keep the amount from the game. The ids come from
        // the list that `MaterialColumn` searches, so it finds a column for each.
        for (const QString& id : RewardItemIds)
            SetFromPackage(*MaterialColumn(id), "0");
        // Items of other ids are passed over here; `otherItems` keeps what the constructor read
        // from the game.
        for (const MIXElement* item : list->Elements())
            if (const auto material = MaterialColumn(RequiredNode(*item, ItemId).Value))
                SetFromPackage(*material, NumberOfNode(RequiredNode(*item, ItemAmount), NumberType::Integer));
    }

private:
    struct Item
    {
        QString Id;
        QString Amount;
    };

    static std::optional<size_t> MaterialColumn(const QString& id)
    {
        // "D258A1F366072000" has index 3 and gives column 6, "itemgear". An id that is not in the
        // list gives none.
        const qsizetype index = RewardItemIds.indexOf(id);
        return index < 0 ? std::nullopt : std::optional<size_t>(FirstMaterial + index);
    }

    void WriteValues(MIXElement& values) const override
    {
        if (IsChanged(Perks))
            WriteValue(values, Perks);

        // One changed material is enough to write the whole list; with none changed, the package
        // does not touch the list.
        bool materialsChanged = false;
        for (size_t column = FirstMaterial; column < Columns.size(); ++column)
            materialsChanged = materialsChanged || IsChanged(column);
        if (!materialsChanged)
            return;
        MIXElement& list = AddObjectNode(values, ItemList, NodeFlag::ClearNodeBeforeInsert);
        // The list is cleared first, so unchanged amounts must be written again too. An amount of
        // 0 removes the material by leaving its item out.
        for (size_t column = FirstMaterial; column < Columns.size(); ++column)
            if (const QString amount = Current(column); amount != u"0")
                EditorSaveRewardItem(list, amount, RewardItemIds[column - FirstMaterial]);
        for (const Item& item : otherItems)
            EditorSaveRewardItem(list, item.Amount, item.Id);
    }

    /// What the reward hands out besides materials. It has no column, but must outlive the clearing of the list.
    std::vector<Item> otherItems;
};

EditorEntries ReadRewards(const GameData& game)
{
    // The first material stands for all of them, because `Material` gives them the same games.
    const bool hasMaterials = RewardColumns[FirstMaterial].IsShownIn(game.Game);
    const QByteArray database = game.Game == GameType::KVGT ? game.Read("worlds\\installpkg.fat", RewardDatabasePath)
                                                            : game.ReadOriginal(game.PatchArchive, RewardDatabasePath);
    EditorEntries rewards;
    BinaryObjectFile::VisitObjects(database, RewardObject, [&](const BinaryObject& reward) {
        // So the game marks the rewards that it does not use.
        if (NameOf(reward).startsWith(u"zz", Qt::CaseInsensitive))
            return;
        // Both arms become a pointer to `RewardEntry`, the common base that the conditional needs.
        rewards.push_back(hasMaterials ? std::make_unique<MaterialRewardEntry>(reward)
                                       : std::make_unique<RewardEntry>(reward));
    });
    return rewards;
}
} // namespace

const EditorDefinition& RewardEditor()
{
    // Built at the first call, which must come after the path and the columns above have been
    // initialized.
    static const EditorDefinition editor{
        .LogName = "RewardEditor",
        .RowNoun = "reward",
        .SourceName = "rewardobject.ndb",
        .PackageFile = "Z Rewards My Custom.k3",
        .PackageName = "Rewards - My Custom",
        .OnlyOne = "rewards",
        .GameFile = RewardDatabasePath,
        .RowObject = RewardObject,
        .Texts = {Text::RewardEditorTitle, std::nullopt, Text::RewardFileMissing, Text::RewardsSaved,
                  Text::DeleteRewardsTitle, Text::DeleteRewardsQuestion},
        .NameTag = "rewardname",
        .NameHelp = Text::ColumnRewardName,
        .Columns = RewardColumns,
        .ReadGame = ReadRewards,
    };
    return editor;
}
