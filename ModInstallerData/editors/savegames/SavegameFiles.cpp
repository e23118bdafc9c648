/*
 * Decides which files make up a savegame: fixed names for the listed editions, otherwise whatever
 * .sav files the profile folder holds. The order of the names counts, as snapshots of the older
 * layout take the first two.
 */
#include "ModInstallerData/editors/savegames/SavegameFiles.h"

#include "ModInstallerDataCore/platform/Files.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QMap>

namespace
{
// The last number is included: 2 gives "1.save" and "2.save".
QStringList NumberedSaves(int last)
{
    QStringList names;
    for (int number = 1; number <= last; ++number)
        names << QString("%1.save").arg(number);
    return names;
}

// Slots count from 0 with four files each, so 3 gives twelve names, from "character0_1.char.save"
// to "saveSlot2_2.sav.save".
QStringList CharacterAndSlotSaves(int slotCount)
{
    QStringList names;
    for (int slot = 0; slot < slotCount; ++slot)
        for (const char* pattern :
             {"character%1_1.char.save", "character%1_2.char.save", "saveSlot%1_1.sav.save", "saveSlot%1_2.sav.save"})
            names << QString(pattern).arg(slot);
    return names;
}
} // namespace

QStringList SavesFileNames(GameType game)
{
    static const QMap<GameType, QStringList> names = {
        {GameType::KV3, {"1.save", "2.save", "3.save", "5.save", "6.save", "7.save"}},
        {GameType::KV4, NumberedSaves(2)},
        {GameType::KVO, NumberedSaves(23)},
        {GameType::KV5, NumberedSaves(2)},
        {GameType::KVGT, NumberedSaves(2)},
        {GameType::KV6, CharacterAndSlotSaves(3)},
    };
    // An unlisted edition gets an empty list, which PresentSavegameFiles takes as free naming.
    return names.value(game);
}

QStringList PresentSavegameFiles(GameType game, const QString& profileFolder)
{
    QStringList names = SavesFileNames(game);
    if (names.isEmpty())
    {
        names = Platform::ListFiles(Platform::DiskPath(profileFolder));
        // The archive names its files as stored paths, which cannot name a file whose name holds a "\".
        names.removeIf(
            [](const QString& name) { return !name.endsWith(".sav", Qt::CaseInsensitive) || name.contains('\\'); });
    }
    // Applies to both kinds of names and keeps their order. Fixed names that are absent drop out,
    // so a snapshot may hold fewer files than the edition lists, or none.
    names.removeIf(
        [&](const QString& name) { return !Platform::FileExists(Platform::JoinOutsideName(profileFolder, name)); });
    return names;
}
