/*
 * Supplies path, file and test-data helpers whose results depend on their arguments and the disk
 * alone, so a repeated run keeps what is there.
 */
#include "tools/samples/SampleFiles.h"

#include "ModInstallerDataCore/formats/Hashes.h"
#include "ModInstallerDataCore/platform/Paths.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <random>

namespace SampleGames
{
QString AsFolder(const QString& folder)
{
    return folder.endsWith('/') || folder.endsWith('\\') ? folder : folder + '/';
}

void WriteNewFile(const QString& path, const QByteArray& bytes)
{
    if (Platform::FileExists(path))
        return;
    Platform::CreateFolder(Platform::FolderOf(path));
    Platform::ReplaceFile(path, bytes);
}

QByteArray Noise(const QString& seed, qsizetype size)
{
    // The C++ standard fixes this generator's sequence, so a seed gives the same bytes on each
    // platform; a shorter size gives the start of a longer one.
    std::mt19937 random(CRC32::Hash(seed));
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

QString SteamAppId(GameType game)
{
    return QString::number(1000 + static_cast<int>(game));
}
} // namespace SampleGames
