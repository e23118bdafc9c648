#pragma once

#include <QString>

namespace WeaponEditorNames
{
/// The name that the game shows for a weapon id of any letter case; the id itself for an unknown one.
QString GetWeaponName(const QString& id);
} // namespace WeaponEditorNames
