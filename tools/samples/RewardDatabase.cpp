/*
 * Turns a table of rewards into the bytes of a binary object file, with one object per reward
 * below the root. `RewardDatabase` adds the fixed rewards first and the numbered bounties after
 * them, and `AddReward` numbers each by its place, so the order of the calls decides the keys.
 * Money, RP and perks are written for each edition, the item lists for KVGT alone.
 */
#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "ModInstallerDataCore/formats/Hashes.h"
#include "tools/samples/EditorFiles.h"
#include "tools/samples/FieldBytes.h"

namespace SampleGames
{
namespace
{
// Item ids: the nine crafting materials, and one item that is no material.
constexpr auto Spring = "9D78A1F366072000";
constexpr auto Titanium = "3545A4F366072000";
constexpr auto CarbonFiber = "29E198F366072000";
constexpr auto Gear = "D258A1F366072000";
constexpr auto Copper = "B38AB6F364072000";
constexpr auto Components = "772CB7F364072000";
constexpr auto CircuitBoard = "8216B7F364072000";
constexpr auto DuctTape = "0603B7F364072000";
constexpr auto Ethanol = "2318564A67072000";
constexpr auto Medkit = "51C0DE4A67072000";

// The rows below and the bounties fill the fields by position, so a field put in between shifts
// the values after it.
struct Reward
{
    QString Name;
    int Money;
    int RP;
    int Perks;
    /// Only Grey Tide hands out items.
    std::vector<std::pair<const char*, int>> Items;
};

// Row order matters: a reward's key follows from its place, so a new row in the middle renumbers
// those below it.
const Reward StoryRewards[] = {
    {"Story - A Light in the Pass", 600, 200, 1, {{Spring, 10}, {Gear, 15}, {DuctTape, 20}}},
    {"Story - The Ferryman's Debt", 900, 300, 1, {{Copper, 25}, {Components, 30}, {Medkit, 2}}},
    {"Story - Smoke over Harrow Mill", 1200, 450, 1, {{Titanium, 8}, {Gear, 20}, {Ethanol, 50}}},
    {"Story - What the River Kept", 1500, 600, 2, {{CarbonFiber, 6}, {CircuitBoard, 4}, {Ethanol, 75}}},
    {"Story - Last Train to Eskdale", 2500, 900, 3, {{Titanium, 20}, {CarbonFiber, 12}, {CircuitBoard, 10}}},
    {"Outpost - Alder Crossing", 800, 400, 0, {{Ethanol, 100}, {DuctTape, 15}}},
    {"Outpost - Tern Lighthouse", 800, 400, 0, {{Ethanol, 100}, {Copper, 20}}},
    {"Outpost - Kettle Quarry", 1000, 500, 0, {{Ethanol, 150}, {Gear, 25}}},
    {"Outpost - Saltworks", 1000, 500, 0, {{Ethanol, 150}, {Components, 35}}},
    {"Outpost - Undetected Bonus", 500, 100, 0, {{Ethanol, 50}}},
    {"Outpost - No Alarms Bonus", 250, 50, 0, {{Ethanol, 25}}},
    {"Side Job - Bees in the Belfry", 350, 100, 0, {{DuctTape, 12}, {Spring, 6}}},
    {"Side Job - Mabel's Tractor", 400, 100, 0, {{Gear, 18}, {Spring, 12}}},
    {"Side Job - Return to Sender", 300, 75, 0, {{Components, 14}}},
    {"Side Job - The Long Portage", 550, 150, 1, {{CarbonFiber, 3}, {DuctTape, 10}}},
    {"Stash - Flooded Cellar", 700, 0, 3, {{Titanium, 10}, {Copper, 30}}},
    {"Stash - Ranger's Loft", 700, 0, 3, {{CircuitBoard, 5}, {Spring, 20}}},
    {"Stash - Under the Weir", 950, 0, 3, {{Titanium, 15}, {CarbonFiber, 5}}},
    {"Hunt - Grey Elk", 320, 25, 0, {{DuctTape, 8}}},
    {"Hunt - Marsh Boar", 180, 25, 0, {{Components, 6}}},
    {"Fishing - Record Pike", 450, 50, 1, {{Copper, 10}}},
    {"Race - Switchback Road", 500, 75, 0, {{Gear, 10}, {Ethanol, 20}}},
    {"Rescue - Roadside Captive", 75, 25, 0, {}},
    {"Convoy - Supply Truck", 400, 150, 0, {{Components, 25}, {Copper, 15}}},
    {"ZZ_Unused_Tutorial", 1, 1, 0, {}},
};

// `id` is 16 hex digits, stored as 8 bytes in the order written, with no change of byte order.
void AddItem(BinaryObject& list, const char* id, int amount)
{
    BinaryObject& item = list.AddChild(0xBF298A20);
    item.SetField(0xE40EE98E, IntBytes(amount)).SetField(0x395CA6DD, IntBytes(0));
    // The name goes in as text and again as its CRC32, so the two literals have to stay the same.
    item.AddChild(0xDCDE079E)
        .SetField(0xBD865AD7, QByteArray::fromHex(id))
        .SetField(0xCB3EDEF1, StringBytes("IItemDescriptor"))
        .SetField(0x57C4D76B, IntBytes(static_cast<qint32>(CRC32::Hash(u"IItemDescriptor"))));
    item.AddChild(0xC246D853).SetField(0x561D06B4, IntBytes(0));
}

void AddReward(BinaryObject& table, const Reward& reward, bool hasItems)
{
    // Taken before the object is added, so it counts the rewards so far: the first gets 1. The
    // number and the constant, 4 bytes each, make up an 8-byte key.
    const QByteArray key = IntBytes(static_cast<qint32>(table.Children.size() + 1)) + IntBytes(0x00200766);
    BinaryObject& object = table.AddChild(0x59F2984F);
    object.SetField(0x8EDB0295, key).SetField(0xD91FFFD3, StringBytes(reward.Name));
    BinaryObject& values = object.AddChild(0xA36C1902)
                               .SetField(0x761E3CE0, IntBytes(reward.Money))
                               .SetField(0x26DE08AA, IntBytes(reward.RP))
                               .SetField(0xBA7A8E9B, IntBytes(reward.Perks));
    // Without items the list object is missing altogether; in KVGT a reward with no items, such as
    // the roadside captive, still gets an empty list.
    if (!hasItems)
        return;
    BinaryObject& list = values.AddChild(0x20DFC649);
    for (const auto& [id, amount] : reward.Items)
        AddItem(list, id, amount);
}
} // namespace

QByteArray RewardDatabase(GameType game, int furtherRewards)
{
    const bool hasItems = game == GameType::KVGT;
    BinaryObjectFile file;
    file.Root.NameHash = 0x41C8E2F5;
    for (const Reward& reward : StoryRewards)
        AddReward(file.Root, reward, hasItems);
    // Bounty 1 follows the 25 fixed rewards, so it has number 26 and pays 101; with a count of 0
    // or less the loop adds none.
    for (int number = 1; number <= furtherRewards; ++number)
        AddReward(file.Root, {QString("Bounty %1").arg(number), 100 + number, 10, 0, {{Copper, 5}}}, hasItems);
    return file.Serialize();
}
} // namespace SampleGames
