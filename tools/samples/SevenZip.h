#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace SampleGames
{
/// A solid 7z archive of these entries, each a name and its bytes.
QByteArray SevenZipBytes(const std::vector<std::pair<QString, QByteArray>>& entries);
} // namespace SampleGames
