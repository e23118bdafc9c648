/*
 * Maps weapon ids to display names through a fixed table, which the weapon editor uses to label
 * its rows.
 */
#include "ModInstallerData/editors/values/WeaponEditorNames.h"

#include <QHash>

QString WeaponEditorNames::GetWeaponName(const QString& id)
{
    // The table is built once, at the first call. Its keys must be lower case, since the id is
    // lowered before the lookup; a key with a capital letter would not be found.
    static const QHash<QString, QString> names = {
        {"weaponproperties:pistol.wren", "Wren 9 mm Pistol"},
        {"weaponproperties:pistol.wren.silenced", "Wren 9 mm Pistol (silenced)"},
        {"weaponproperties:pistol.drover", "Drover Revolver"},
        {"weaponproperties:pistol.tinker", "Tinker Machine Pistol"},
        {"weaponproperties:pistol.flare", "Flare Pistol"},
        {"weaponproperties:smg.hornet", "Hornet Submachine Gun"},
        {"weaponproperties:smg.hornet.silenced", "Hornet Submachine Gun (silenced)"},
        {"weaponproperties:smg.stovepipe", "Stovepipe Submachine Gun"},
        {"weaponproperties:smg.gnat", "Gnat Submachine Gun"},
        {"weaponproperties:rifle.ridgeback", "Ridgeback Assault Rifle"},
        {"weaponproperties:rifle.ridgeback.carbine", "Ridgeback Carbine"},
        {"weaponproperties:rifle.foundry", "Foundry Assault Rifle"},
        {"weaponproperties:rifle.warden", "Warden Battle Rifle"},
        {"weaponproperties:rifle.homestead", "Homestead Lever Rifle"},
        {"weaponproperties:shotgun.thresher", "Thresher Pump Shotgun"},
        {"weaponproperties:shotgun.coachman", "Coachman Double Shotgun"},
        {"weaponproperties:shotgun.hailstorm", "Hailstorm Automatic Shotgun"},
        {"weaponproperties:sniper.heron", "Heron Sniper Rifle"},
        {"weaponproperties:sniper.longacre", "Longacre Sniper Rifle"},
        {"weaponproperties:sniper.oldtally", "Old Tally Hunting Rifle"},
        {"weaponproperties:machinegun.millstone", "Millstone Machine Gun"},
        {"weaponproperties:machinegun.sawyer", "Sawyer Machine Gun"},
        {"weaponproperties:bow.yew", "Yew Longbow"},
        {"weaponproperties:bow.marshharrier", "Marsh Harrier Compound Bow"},
        {"weaponproperties:launcher.chimney", "Chimney Rocket Launcher"},
        {"weaponproperties:special.slingshot", "Slingshot"},
    };
    // The whole id must match: "WeaponProperties:Pistol.Wren" gives "Wren 9 mm Pistol", but
    // "weaponproperties:smg.gnat.silenced" has no entry and is returned as it is. The fallback is
    // the id as passed, not the lowered one, because the weapon editor then removes the prefix
    // with its capital letters.
    return names.value(id.toLower(), id);
}
