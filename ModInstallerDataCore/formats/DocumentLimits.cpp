#include "ModInstallerDataCore/formats/DocumentLimits.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

#include <QFile>

#include <algorithm>

void DocumentLimits::CheckStatedSize(const QString& what, qint64 statedSize)
{
    if (statedSize > Bytes)
        throw FormatError(what + " is larger than " + QString::number(Bytes >> 20) + " MiB");
}

MIXDocument DocumentLimits::Parse(const QString& what, const QByteArray& bytes)
{
    const qint64 markup = std::count(bytes.begin(), bytes.end(), '<') + std::count(bytes.begin(), bytes.end(), '=');
    if (markup > Markup)
        throw FormatError(what + " has more than " + QString::number(Markup) + " elements and attributes");
    return MIXDocument::Load(bytes);
}

MIXDocument DocumentLimits::Load(const QString& path)
{
    const std::unique_ptr<QFile> file = Platform::OpenForReading(path);
    CheckStatedSize(path, file->size());
    // In case the file grows meanwhile.
    const QByteArray bytes = file->read(Bytes + 1);
    if (file->error() != QFile::NoError)
        throw IoError("Cannot read " + path + ": " + file->errorString());
    CheckStatedSize(path, bytes.size());
    return Parse(path, bytes);
}
