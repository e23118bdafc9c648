/*
 * Builds a binary library of weapon templates from a fixed table. WeaponTemplates creates the root
 * and the library object, puts in one vehicle template, and has AddWeapon turn each table row into
 * a tree of objects and fields. Objects and fields are identified by 32-bit hashes, so the shape
 * of the tree and the hashes together are the format. The game decides whether damage is written.
 */
#include "ModInstallerDataCore/formats/BinaryObjectFile.h"
#include "tools/samples/EditorFiles.h"
#include "tools/samples/FieldBytes.h"

namespace SampleGames
{
namespace
{
// One row of the table. Zero in MagSizeExtended leaves out a part of the tree, while zero in
// BulletSpeed only turns a switch off.
struct Weapon
{
    const char* Id;
    float FireRate;
    int MagSize;
    /// 0 for a weapon that takes no extended magazine.
    int MagSizeExtended;
    float Damage;
    float DamageSpecial;
    /// 0 for a weapon that hits at once.
    float BulletSpeed;
    // Negative for the weapons that have a bullet speed, as it pulls downwards; 0 for the others.
    float BulletGravity;
    float BulletDropDistance;
    float NearFOV;
};

constexpr Weapon Weapons[] = {
    {"Pistol.Wren", 420, 15, 21, 24, 30, 0, 0, 0, 52},
    {"Pistol.Wren.Silenced", 400, 15, 21, 21, 27.5F, 0, 0, 0, 52},
    {"Pistol.Drover", 110, 6, 0, 62, 78, 0, 0, 0, 50},
    {"Pistol.Tinker", 950, 20, 33, 15.5F, 19, 0, 0, 0, 52},
    {"Pistol.Flare", 40, 1, 0, 12, 85, 65, -9.8F, 15, 52},
    {"Smg.Hornet", 860, 30, 45, 18, 22.5F, 0, 0, 0, 48},
    {"Smg.Hornet.Silenced", 820, 30, 45, 16.5F, 21, 0, 0, 0, 48},
    {"Smg.Stovepipe", 540, 32, 48, 22, 27, 0, 0, 0, 48},
    {"Smg.Gnat", 1050, 25, 40, 14, 18, 0, 0, 0, 48},
    {"Rifle.Ridgeback", 680, 30, 40, 31, 39, 780, -9.8F, 120, 45},
    {"Rifle.Ridgeback.Carbine", 740, 30, 40, 28, 35, 720, -9.8F, 100, 45},
    {"Rifle.Foundry", 590, 30, 45, 36, 44, 710, -9.8F, 110, 45},
    {"Rifle.Warden", 260, 12, 20, 54, 68, 830, -9.8F, 180, 44},
    {"Rifle.Homestead", 85, 8, 0, 72, 90, 610, -9.8F, 90, 46},
    {"Shotgun.Thresher", 70, 6, 9, 96, 120, 0, 0, 0, 50},
    {"Shotgun.Coachman", 160, 2, 0, 118, 140, 0, 0, 0, 50},
    {"Shotgun.Hailstorm", 240, 8, 14, 74, 92.5F, 0, 0, 0, 50},
    {"Sniper.Heron", 48, 5, 8, 125, 160, 860, -9.8F, 250, 40},
    {"Sniper.Longacre", 36, 5, 7, 210, 265, 900, -9.8F, 320, 40},
    {"Sniper.OldTally", 30, 1, 0, 180, 225, 540, -9.8F, 140, 42},
    {"MachineGun.Millstone", 620, 80, 120, 38, 47.5F, 760, -9.8F, 130, 47},
    {"MachineGun.Sawyer", 900, 100, 150, 29, 36, 800, -9.8F, 130, 47},
    {"Bow.Yew", 55, 1, 0, 88, 110, 72, -6.5F, 20, 55},
    {"Bow.MarshHarrier", 42, 1, 0, 115, 145, 105, -5.25F, 35, 55},
    {"Launcher.Chimney", 18, 1, 0, 450, 600, 58, -1.5F, 40, 50},
    {"Special.Slingshot", 75, 1, 0, 9, 22, 44, -9.8F, 8, 55},
};

constexpr quint32 Template = 0x6E167DD5;
constexpr quint32 TemplateId = 0xC821B0C6;

void AddWeapon(BinaryObject& library, const Weapon& weapon, bool hasDamage)
{
    // The kind comes before the colon and the weapon after it, as in
    // "WeaponProperties:Pistol.Wren". The vehicle template has the same object hash, so only this
    // text tells them apart.
    BinaryObject& object =
        library.AddChild(Template).SetField(TemplateId, StringBytes(QStringLiteral("WeaponProperties:") + weapon.Id));

    BinaryObject& handling = object.AddChild(0xFC33DE57).SetField(0xDCD2897C, FloatBytes(weapon.NearFOV));
    handling.AddChild(0xDD5C06D9).SetField(0xAEB7FAE1, FloatBytes(weapon.FireRate));
    handling.AddChild(0x4FBDD114).SetField(0x88596C97, IntBytes(weapon.MagSize));
    if (weapon.MagSizeExtended != 0)
    {
        // The magazine is one upgrade among others, told apart by its kind.
        BinaryObject& upgrades = handling.AddChild(0xC1587501).AddChild(0x1943503F);
        // This upgrade comes first and holds 2, so code that took the first child for the magazine
        // would read 2 instead of, say, 21 for Pistol.Wren.
        upgrades.AddChild(0x6D02B7A4).SetField(0x3F31EED6, IntBytes(0x1C44E0B2)).SetField(0xC9EE359F, IntBytes(2));
        // Here the kind is given as bytes in file order, 97 70 AF 7C, and not as a number.
        upgrades.AddChild(0x0B7C41D2)
            .SetField(0x3F31EED6, QByteArray::fromHex("9770AF7C"))
            .SetField(0xC9EE359F, IntBytes(weapon.MagSizeExtended));
    }

    BinaryObject& shot = object.AddChild(0x4124E600);
    // Without damage both the plain value and the whole branch of the special one are missing;
    // they aren't written as zero.
    if (hasDamage)
    {
        shot.AddChild(0x6E2A2FC4).SetField(0xF26659EE, FloatBytes(weapon.Damage));
        // The special damage uses the same object and field hashes as the plain one and differs
        // only by its two parent objects, so a search by hash alone would find both.
        BinaryObject& special = shot.AddChild(0x33DF2E5B).AddChild(0xA26F6609);
        special.AddChild(0x6E2A2FC4).SetField(0xF26659EE, FloatBytes(weapon.DamageSpecial));
    }
    // Written for weapons that hit at once too. Rifle.Ridgeback gets the switch on and a speed of
    // 780, Pistol.Wren the switch off and three zeros.
    shot.AddChild(0x5C903070)
        .SetField(0x4DD3B0C4, SwitchBytes(weapon.BulletSpeed > 0))
        .SetField(0x5E152C4B, FloatBytes(weapon.BulletSpeed))
        .SetField(0x63AB1799, FloatBytes(weapon.BulletGravity))
        .SetField(0x2D22F869, FloatBytes(weapon.BulletDropDistance));
}
} // namespace

QByteArray WeaponTemplates(GameType game)
{
    BinaryObjectFile file;
    file.Root.NameHash = 0x2B1D77A0;
    BinaryObject& library = file.Root.AddChild(0x7E5AC913);
    // Not every template is a weapon.
    library.AddChild(Template).SetField(TemplateId, StringBytes("VehicleProperties:Truck.Flatbed"));
    // KV6 is the one game whose templates carry no damage; the other fields are the same for all
    // games.
    for (const Weapon& weapon : Weapons)
        AddWeapon(library, weapon, game != GameType::KV6);
    return file.Serialize();
}
} // namespace SampleGames
