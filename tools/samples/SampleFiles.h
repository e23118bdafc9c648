#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <QByteArray>
#include <QString>

// What the makers of games, prefix and mods have in common.
namespace SampleGames
{
/// The folder with a trailing separator.
QString AsFolder(const QString& folder);

/// Writes the file and the folders on its way, unless it exists.
void WriteNewFile(const QString& path, const QByteArray& bytes);

/// Bytes that look like a program or a savegame, and are the same for the same seed.
QByteArray Noise(const QString& seed, qsizetype size);

QString SteamAppId(GameType game);
} // namespace SampleGames
