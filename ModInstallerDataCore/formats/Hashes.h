#pragma once

#include "ModInstallerDataCore/formats/GameType.h"

#include <QString>

// The games hash the low byte of each character.

namespace CRC32
{
quint32 Hash(QStringView text);
}

namespace CRC64
{
quint64 Hash(QStringView text);
}

namespace ModInstallerDataCore::Helpers
{
/// The hash under which an archive of that edition lists a game path.
quint64 FileNameToHash(const QString& gamePath, GameType game);
} // namespace ModInstallerDataCore::Helpers
