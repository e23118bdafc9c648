/*
 * Reads single videos out of a pack and builds whole packs in memory. `Read` and `Serialize` have
 * to agree on the layout: 8 bytes for each video, with offsets counted from the start of the file.
 */
#include "ModInstallerDataCore/game/VideoPack.h"

#include "ModInstallerDataCore/formats/StreamHelpers.h"
#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

namespace
{
constexpr qint64 EntrySize = 8;
} // namespace

namespace VideoPack
{
QString NameOf(const Edition& edition)
{
    return "bin\\ModInstaller" + edition.Code + ".bin";
}

QByteArray Read(const QString& path, int index)
{
    const auto file = Platform::OpenForReading(path);
    // The end is tested before seeking, because a file can be positioned past its end without an
    // error. A negative index gives a negative offset, which the seek refuses.
    const auto seekTo = [&](qint64 offset, qint64 length) {
        if (offset + length > file->size() || !file->seek(offset))
            throw FormatError(QString("The video %1 lies outside %2").arg(index).arg(path));
    };

    seekTo(index * EntrySize, EntrySize);
    const auto offset = IO::StreamHelpers::ReadValue<quint32>(*file);
    const auto length = IO::StreamHelpers::ReadValue<quint32>(*file);
    seekTo(offset, length);
    return IO::StreamHelpers::ReadBytes(*file, length);
}

QByteArray Serialize(const QByteArrayList& videos)
{
    ByteWriter table;
    // The first video follows the table: two videos of 10 and 20 bytes have a table of 16 bytes
    // and the offsets 16 and 26.
    qint64 offset = videos.size() * EntrySize;
    for (const QByteArray& video : videos)
    {
        table.Value(static_cast<quint32>(offset));
        table.Value(static_cast<quint32>(video.size()));
        offset += video.size();
    }
    return table.Data + videos.join();
}
} // namespace VideoPack
